#include "tools/kalmor-calc/OutputChecks.h"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RuntimeError.h"
#include "platform/real/CommandLineFiles.h"
#include "output/ShownText.h"

namespace kalmor::calc {
namespace {

struct Output {
    const char* option;
    const std::string& name;
    const char* extension;  // the one a picture of its option has, or none
    bool secondTable = false;  // a CSV table beside the one standard output takes
};

bool endsWithExtension(const std::string& name, const std::string& extension) {
    if (name.size() <= extension.size()) return false;
    for (std::size_t i = 0; i < extension.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[name.size() - extension.size() + i])) != extension[i])
            return false;
    return name[name.size() - extension.size() - 1] != '/';
}

std::vector<Output> outputsOf(const Options& options) {
    std::vector<Output> outputs;
    const Output all[] = {{"--write", options.writePath, nullptr},   {"-o", options.outputPath, nullptr},
                          {"--profile-png", options.profilePng, ".png"}, {"--stress-png", options.stressPng, ".png"},
                          {"--png", options.deflectPng, ".png"},      {"--svg", options.deflectSvg, ".svg"},
                          {"--curve-csv", options.curveCsv, nullptr, true}, {"--loads-csv", options.loadsCsv, nullptr, true}};
    for (const Output& output : all)
        if (!output.name.empty()) outputs.push_back(output);
    return outputs;
}

std::vector<std::string> inputsOf(const Options& options) {
    std::vector<std::string> inputs = options.designPaths;
    if (!options.profilePath.empty()) inputs.push_back(options.profilePath);
    return inputs;
}

// The same file by the same name or by any other (capitals, path, link).
bool reachSameFile(FileSystem& files, const std::string& first, const std::string& second) {
    return first == second || files.sameFile(first, second);
}

// The file standard output goes to, when the shell sent it to one.
constexpr const char* standardOutputFile = "/dev/stdout";

}  // namespace

void checkOutputs(const Options& options, FileSystem& files) {
    const std::vector<Output> outputs = outputsOf(options);
    const std::vector<std::string> inputs = inputsOf(options);
    std::size_t standardInputs = 0;
    for (const std::string& input : inputs) standardInputs += input == standardStreamName;
    if (standardInputs > 1) throw UsageError("l'entrée standard (-) ne peut donner qu'un seul fichier");
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const Output& output = outputs[i];
        const std::string shown = output::withControlsEscaped(output.name);
        if (output.name == standardStreamName)
            throw UsageError(std::string(output.option) +
                             (output.secondTable ? " - : la sortie standard reçoit déjà la sortie principale ; nommer un fichier"
                                                 : " - : la sortie standard ne prend que du texte, du CSV ou du JSON ; nommer un fichier"));
        if (output.extension && !endsWithExtension(output.name, output.extension))
            throw UsageError(std::string("extension inconnue pour ") + output.option + " (" + output.extension +
                             ") : " + shown);
        for (const std::string& input : inputs)
            if (reachSameFile(files, input, output.name))
                throw UsageError(std::string(output.option) + " nomme un fichier que la commande lit : " + shown);
        for (std::size_t j = 0; j < i; ++j)
            if (reachSameFile(files, outputs[j].name, output.name))
                throw UsageError(std::string(output.option) + " nomme le même fichier que " + outputs[j].option +
                                 " : " + shown);
        const bool design = std::string_view(output.option) == "--write";
        try {
            files.checkWritable(output.name, design ? replacingOf(options) : FileSystem::Replacing::regularFile);
        } catch (const RuntimeError& error) {
            const bool taken = error.code() == runtime_error_code::fileAlreadyExists;
            throw RuntimeError(error.code(), output.name + (taken ? " (--force pour le remplacer)" : ""));
        }
        // A file written whole and renamed into place would leave what standard
        // output wrote there in the replaced file, out of sight.
        if (files.sameFile(standardOutputFile, output.name))
            throw UsageError(std::string(output.option) + " nomme le fichier où va déjà la sortie standard : " + shown);
    }
}

}  // namespace kalmor::calc
