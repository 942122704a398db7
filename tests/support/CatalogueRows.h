#pragma once
// The first group's catalogue rows (CatalogueRows.cpp), shared by the catalogue suite and the
// device services' simulator round trip.

#include "support/CatalogueRow.h"

#include <vector>

const std::vector<catalogue_suite::CatalogueRow> &catalogueRows();
