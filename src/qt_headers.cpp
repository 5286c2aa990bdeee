// Carries the precompiled Qt headers that the program's Qt targets share (see
// CMakeLists.txt beside it); it compiles to nothing.
