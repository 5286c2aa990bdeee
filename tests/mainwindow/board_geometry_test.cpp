// The board's pixels as cells: the cell a point of the paint box `spel` falls in,
// frame included, and whether the point lies in the 17 x 17 square around the
// cell's middle.
#include "mainwindow/board_geometry.h"

#include <gtest/gtest.h>

namespace koldrix {
namespace {

// Box pixel of a point of cell (column, row), dx/dy from the cell's top-left.
int X(int column, int dx = 20) { return 40 * column + dx; }
int Y(int row, int dy = 20) { return 320 - 40 * row + dy; }

TEST(BoardGeometry, CellAtPoint) {
  struct Case {
    int x, y, column, row;
    bool nearMiddle;
  };
  for (const Case tc : {
           Case{X(4), Y(3), 4, 3, true},          // the middle of a cell
           Case{X(4, 12), Y(3, 28), 4, 3, true},  // corners of the middle square
           Case{X(4, 28), Y(3, 12), 4, 3, true},
           Case{X(4, 11), Y(3), 4, 3, false},  // just off the middle square
           Case{X(4), Y(3, 29), 4, 3, false},
           Case{X(4, 0), Y(3, 0), 4, 3, false},   // a cell's first pixel
           Case{X(4, 39), Y(3, 39), 4, 3, false},  // and its last
           Case{X(1), Y(1), 1, 1, true},
           Case{20, Y(1), 0, 1, true},    // left frame
           Case{X(10), Y(1), 10, 1, true},  // right frame
           Case{X(4), 20, 4, 8, true},    // top frame
           Case{X(1), Y(0), 1, 0, true},  // bottom frame
           Case{X(9), Y(7), 9, 7, true},
       }) {
    const PointedCell cell = CellAtPoint(tc.x, tc.y);
    EXPECT_EQ(cell.column, tc.column) << tc.x << "," << tc.y;
    EXPECT_EQ(cell.row, tc.row) << tc.x << "," << tc.y;
    EXPECT_EQ(cell.nearMiddle, tc.nearMiddle) << tc.x << "," << tc.y;
  }
}

// The inverse: each cell's rectangle holds exactly the points that give that cell.
TEST(BoardGeometry, EveryCellRectangleMapsBackToItsCell) {
  for (int column = 0; column <= 10; ++column) {
    for (int row = 0; row <= 8; ++row) {
      const QRect rect = CellRect(column, row);
      EXPECT_EQ(rect.topLeft(), QPoint(X(column, 0), Y(row, 0)));
      for (const QPoint corner : {rect.topLeft(), rect.bottomRight()}) {
        const PointedCell cell = CellAtPoint(corner.x(), corner.y());
        EXPECT_EQ(cell.column, column);
        EXPECT_EQ(cell.row, row);
      }
    }
  }
}

}  // namespace
}  // namespace koldrix
