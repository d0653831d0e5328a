#pragma once
// The shipped town and its navigation mesh, made once per test run.
#include <memory>

#include "content/city/City.h"
#include "content/city/DataFiles.h"
#include "content/town/CityNavMesh.h"

inline const content::City& shippedTown() {
  static const content::City city = content::generateCity(content::loadCityConfig(content::dataFile("city.json")));
  return city;
}

inline const std::shared_ptr<engine::NavMesh>& shippedTownNavMesh() {
  static const std::shared_ptr<engine::NavMesh> mesh = engine::NavMesh::build(content::cityNavMeshInput(shippedTown()));
  return mesh;
}
