// brinkhold-bake ART-FOLDER OUTPUT-FOLDER turns folders of SVG pictures into atlases. The build runs it.

#include <algorithm>
#include <future>
#include <iostream>

#include "tools/bake/Atlas.h"

namespace {

namespace fs = std::filesystem;

// Files are matched to atlases by stem. Anything with another extension is left where it is.
void RemoveUnlisted(const std::vector<bake::AtlasRecipe>& recipes, const fs::path& outputFolder) {
    for (const fs::path& file : fs::directory_iterator(outputFolder)) {
        const bool isBaked = file.extension() == ".sheet" || file.extension() == ".pixels";
        const bool isListed = std::ranges::count(recipes, file.stem().string(), &bake::AtlasRecipe::name) > 0;
        // Atlases were once baked as PNG files.
        const bool isOutdated = file.extension() == ".png";
        if ((isBaked && !isListed) || isOutdated) fs::remove(file);
    }
}

void BakeAll(const fs::path& artFolder, const fs::path& outputFolder) {
    const std::vector<bake::AtlasRecipe> recipes = bake::ReadAtlasList(artFolder);
    // The folder has to exist before the clearing, since listing a missing folder throws.
    fs::create_directories(outputFolder);
    RemoveUnlisted(recipes, outputFolder);

    std::vector<std::future<bool>> jobs;
    for (const bake::AtlasRecipe& recipe : recipes) {
        // The jobs refer to the recipes instead of copying them. The list is declared before the
        // futures and so outlives them, and a future from `std::async` waits for its job when
        // destroyed, even if another job has thrown.
        jobs.push_back(std::async(std::launch::async, bake::BakeAtlas, std::cref(recipe), outputFolder));
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // Waits in the order of the list, and throws here what the job threw. Atlases that were up
        // to date are not mentioned.
        if (jobs[i].get()) std::cout << "-- Baked " << recipes[i].name << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: brinkhold-bake ART-FOLDER OUTPUT-FOLDER\n";
        // Wrong usage ends with 2, a failed baking with 1.
        return 2;
    }
    try {
        BakeAll(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
