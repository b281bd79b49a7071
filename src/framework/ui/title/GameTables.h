/// The tables of the game's catalogue, which the title screen loads.
#pragma once

#include <string>
#include <vector>

namespace glacet {

class DataMgr;
class NetResult;

/// In the order in which they are asked for.
std::vector<std::string> GameTableNames();

/// Hands over each table that the game-data reply holds and that can be read, and logs each that cannot.
void StoreGameTables(const NetResult& reply, DataMgr& data);

}  // namespace glacet
