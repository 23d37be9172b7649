// README's table of controller-sim's options says what `controller-sim --help` says: the same
// options, and every fault the stand-in knows.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "sim/faultswitches.h"
#include "sim/simoptions.h"

namespace sim {
namespace {

// The part of README.md under the stand-in's heading, up to the next heading of the same level.
std::string readmeSection() {
    std::ifstream in(README_FILE);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const std::string heading = "\n## controller-sim";
    const auto start = all.find(heading);
    if (start == std::string::npos) {
        return {};
    }
    const auto end = all.find("\n## ", start + heading.size());
    return all.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The option names at the start of the lines that match.
std::set<std::string> optionsOf(const std::string& text, const std::regex& line) {
    std::set<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
        names.insert((*it)[1].str());
    }
    return names;
}

TEST(ReadmeOptions, TheTableListsTheOptionsOfHelp) {
    const std::string section = readmeSection();
    ASSERT_FALSE(section.empty()) << "README.md has no controller-sim section";
    SimOptions options;
    std::string help;
    const char* argv[] = {"controller-sim", "--help"};
    ASSERT_EQ(SimOptions::parse(2, argv, options, help), SimOptions::Parse::Help);

    // Table rows start "| `--name"; help's option lines start with two spaces and "--name".
    const std::set<std::string> documented = optionsOf(section, std::regex("\\n\\| `(--[a-z-]+)"));
    const std::set<std::string> offered = optionsOf(help, std::regex("\\n  (--[a-z-]+)"));
    ASSERT_FALSE(offered.empty()) << help;
    std::set<std::string> expected = offered;
    expected.erase("--help");  // README shows it in the command above the table
    EXPECT_EQ(documented, expected);

    for (int i = 0; i < kFaultCount; ++i) {
        const std::string name = faultName(static_cast<Fault>(i));
        EXPECT_NE(section.find("`" + name + "`"), std::string::npos) << "README lacks the fault " << name;
    }
}

}  // namespace
}  // namespace sim
