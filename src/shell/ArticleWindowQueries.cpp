/*
 * Defines the abstract article query interface's virtual destructor out of line.
 */
#include "shell/ArticleWindowQueries.h"

CArticleWindowQueries::~CArticleWindowQueries() = default;
