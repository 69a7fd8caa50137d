/*
 * Builds two picture models from hand-worked paths; the second extends the first by a row and a
 * vertex and keeps its Optimal flag.
 */
#include "support/typical_picture.h"

TPictureModel TypicalPicture() {
  TPictureModel Model;
  Model.Problem.Costs = {1, 1};
  Model.Problem.Rows = {{{1, 2}, true, 4}, {{3, 1}, true, 6}};
  Model.Path = {{0, 0}, {2, 0}, {TRational(8, 5), TRational(6, 5)}};
  Model.Optimal = true;
  return Model;
}

TPictureModel TypicalPictureWithAddedRow() {
  TPictureModel Model = TypicalPicture();
  Model.Problem.Added = {{{1, 0}, false, 1}};
  Model.Path.push_back({1, 3});
  return Model;
}
