"""The rules that the scripts playing the game on a screen follow.

A board read off the screen is a dict {(column, row): side}, columns 1..9 from the
left, rows 1..7 from the bottom; side is "X" (the player), "O" (the computer) or "."
(empty), and may carry a mark after its letter ("X!": a disc of the winning line).
"""

DIRECTIONS = ((1, 0), (0, 1), (1, 1), (1, -1))


def heights(board):
    return {c: sum(board[(c, r)] != "." for r in range(1, 8)) for c in range(1, 10)}


def wins(board, column, side):
    """Whether a disc of `side` dropped into `column` completes four or more."""
    row = heights(board)[column] + 1
    if row > 7:
        return False

    def same(c, r):
        return (c, r) == (column, row) or board.get((c, r), ".")[0] == side

    for dc, dr in DIRECTIONS:
        run_length = 1
        for sign in (1, -1):
            s = 1
            while same(column + sign * s * dc, row + sign * s * dr):
                run_length += 1
                s += 1
        if run_length >= 4:
            return True
    return False


def player_choices(board):
    """(forced, pool): the column that wins for the player or blocks the computer's
    win, if any; else None and the open columns that do not give the computer the cell
    above (every open column when none is safe)."""
    free = heights(board)
    open_columns = [c for c in range(1, 10) if free[c] < 7]
    for side in ("X", "O"):
        for c in open_columns:
            if wins(board, c, side):
                return c, []
    safe = []
    for c in open_columns:
        above = dict(board)
        above[(c, free[c] + 1)] = "X"
        if not wins(above, c, "O"):
            safe.append(c)
    return None, safe or open_columns
