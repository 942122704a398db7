#pragma once
// The catalogue rows of every mapper group (CatalogueRows.cpp for the first group,
// <Group>CatalogueRows.cpp for the others), shared by the catalogue suites and the device
// services' simulator round trip.

#include "support/CatalogueRow.h"

#include <vector>

const std::vector<catalogue_suite::CatalogueRow> &catalogueRows();
const std::vector<catalogue_suite::CatalogueRow> &alarmCatalogueRows();
const std::vector<catalogue_suite::CatalogueRow> &deviceCatalogueRows();
const std::vector<catalogue_suite::CatalogueRow> &recorderCatalogueRows();
const std::vector<catalogue_suite::CatalogueRow> &streamCatalogueRows();
