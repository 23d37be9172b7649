#! expressions Float
1.5 * 2
1.5 -
