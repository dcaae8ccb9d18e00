// The bare start the game's headless launch is measured against: the same three libraries doing
// the least a launch does. SDL with a software renderer on a design-size surface and one frame
// presented, every text file of the asset folder parsed with pugixml, and the save store opened
// and read whole with SQLite. Usage: bare_start ASSET_XML_FOLDER SAVE_FILE
#include <SDL.h>
#include <sqlite3.h>

#include <filesystem>
#include <pugixml.hpp>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);

    size_t nodes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
        pugi::xml_document document;
        if (document.load_file(entry.path().c_str())) nodes += !document.first_child().empty();
    }

    sqlite3* db = nullptr;
    long long rows = 0;
    if (sqlite3_open(argv[2], &db) == SQLITE_OK) {
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_stmt* scan = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &scan, nullptr) == SQLITE_OK)
            while (sqlite3_step(scan) == SQLITE_ROW) ++rows;
        sqlite3_finalize(scan);
    }
    sqlite3_close(db);

    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
    SDL_Quit();
    return nodes > 0 && rows >= 0 ? 0 : 1;
}
