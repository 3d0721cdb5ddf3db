// App's CPU time per 200 ms I/O cycle, beside Helvik. Helvik (display
// module 10, the net master) and App (module 0, with its configuration
// files) start as the run script starts them, each in a temporary working
// folder, on a bus of their own. Once App reports "System started", its user
// and system time are read from /proc/<pid>/stat at the start and the end of
// the measured span; an idle process that wakes every 200 ms and does
// nothing else is started and measured the same way over the same span.
//
//     bench_appcycle                                      60 s, then 10 s
//     bench_appcycle --benchmark_filter=BM_AppCpuPerCycle/10   10 s only
//
// Counters: App's and the idle process's milliseconds of CPU per cycle and
// their ratio.
//
// BM_RunCpuPerCycle starts all three programs as scripts/run does: the
// operator-panel instance "Helvik -OpSim" first, the net master Helvik once
// the former waits for its configuration, then App; each program's CPU per
// 200 ms cycle over 30 s after "System started" and its resident memory
// (VmRSS of /proc/<pid>/status) at the end, and each program's voluntary and
// involuntary context switches per cycle, summed over its threads: nearly
// all of App's time goes into switching threads, so the switches show where
// a change saved or cost it. The second argument picks the
// programs: 0 those of this build, 1 those in the folder that
// KALDER_BASELINE_BIN names (App, Helvik and libTrevo.so of another build),
// so that both run in turn in one run:
//     KALDER_BASELINE_BIN=<bin> xvfb-run -a bench_appcycle
//         --benchmark_filter=BM_RunCpu --benchmark_repetitions=3
//         --benchmark_enable_random_interleaving=true
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

namespace fs = std::filesystem;

constexpr double kCycleMs = 200.0;

struct Folder {
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "appcycleXXXXXX").string();
        path = ::mkdtemp(&pattern[0]) != nullptr ? pattern : std::string();
    }
    ~Folder()
    {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string path;
};

// The programs to start and the folder of the bus library beside them.
struct Programs {
    std::string app;
    std::string helvik;
    std::string libraries;
};

Programs builtPrograms()
{
    return {KALDER_APP_PROGRAM, KALDER_HELVIK_PROGRAM, fs::path(KALDER_TREVO_LIBRARY).parent_path().string()};
}

// A program in its folder with the bus environment, its output in a file.
pid_t start(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder,
            const std::string& space, const std::string& output, const std::string& libraries)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0 || std::freopen(output.c_str(), "w", stdout) == nullptr) {
            ::_exit(126);
        }
        ::dup2(1, 2);
        std::freopen("/dev/null", "r", stdin);
        ::setenv("TREVO_NAMESPACE", space.c_str(), 1);
        ::setenv("PELLAN_NAMESPACE", space.c_str(), 1);
        ::setenv("LD_LIBRARY_PATH", libraries.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return pid;
}

// The idle process: a 200 ms periodic wake-up, nothing else.
pid_t startIdle()
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        auto next = std::chrono::steady_clock::now();
        for (;;) {
            next += std::chrono::milliseconds(200);
            std::this_thread::sleep_until(next);
        }
    }
    return pid;
}

void end(pid_t pid)
{
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 100 && ::waitpid(pid, &status, WNOHANG) == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (::waitpid(pid, &status, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
    }
}

bool fileHolds(const std::string& file, const std::string& text, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(file, std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (content.find(text) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

// User plus system time of the process in milliseconds (fields 14 and 15
// of /proc/<pid>/stat, after the parenthesised name).
double cpuMs(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) {
        return -1;
    }
    std::vector<std::string> fields;
    std::size_t from = close + 2;
    while (from < stat.size() && fields.size() < 13) {
        const std::size_t blank = stat.find(' ', from);
        fields.push_back(stat.substr(from, blank - from));
        from = blank == std::string::npos ? stat.size() : blank + 1;
    }
    if (fields.size() < 13) {
        return -1;
    }
    // fields[0] is field 3 (the state): utime is field 14, stime field 15.
    const double ticks = std::stod(fields[11]) + std::stod(fields[12]);
    return ticks * 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// The resident memory of the process in MB (VmRSS of /proc/<pid>/status).
double residentMb(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return -1;
}

// The context switches of all threads of the process, from the
// voluntary_ctxt_switches and nonvoluntary_ctxt_switches lines of each
// /proc/<pid>/task/<tid>/status. A thread that ends between two readings
// takes its counts with it.
struct Switches {
    double voluntary = 0;
    double involuntary = 0;
};

Switches switchesOf(pid_t pid)
{
    static const std::string kVoluntary = "voluntary_ctxt_switches:";
    static const std::string kInvoluntary = "nonvoluntary_ctxt_switches:";
    Switches total;
    std::error_code error;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream in(task.path() / "status");
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind(kVoluntary, 0) == 0) {
                total.voluntary += std::stod(line.substr(kVoluntary.size()));
            } else if (line.rfind(kInvoluntary, 0) == 0) {
                total.involuntary += std::stod(line.substr(kInvoluntary.size()));
            }
        }
    }
    return total;
}

// The operator-panel instance waits for the master's configuration once its
// console has counted two different numbers of mailboxes.
bool opSimWaits(const std::string& file, std::chrono::seconds limit)
{
    const std::string marker = "mailboxes = ";
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(file, std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int> counts;
        for (std::size_t at = content.find(marker); at != std::string::npos; at = content.find(marker, at + 1)) {
            counts.push_back(std::atoi(content.c_str() + at + marker.size()));
        }
        std::sort(counts.begin(), counts.end());
        if (std::unique(counts.begin(), counts.end()) - counts.begin() >= 2) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Helvik's disk with the rig's configuration, App's disks with theirs, and
// the serial-line file in the given folders.
void prepareFolders(const std::string& helvik, const std::string& app, const std::vector<std::string>& all)
{
    fs::create_directories(helvik + "/Helvik");
    fs::copy_file(KALDER_RIG_SYSCONF, helvik + "/Helvik/SYSCONF.TXT");
    fs::create_directories(app + "/App1/Slot1");
    const fs::path config(KALDER_APP_CONFIG);
    for (const char* name : {"ENG_TBL.TXT", "SWE_TBL.TXT", "quoraddress.txt"}) {
        fs::copy_file(config / name, app + "/App1/" + name);
    }
    for (const char* name : {"SIGLOGCFG.TXT", "ID.XML"}) {
        fs::copy_file(config / name, app + "/App1/Slot1/" + name);
    }
    for (const std::string& folder : all) {
        fs::copy_file(KALDER_RS232_CONNECTIONS, folder + "/RS232Connections.xml");
    }
}

void BM_AppCpuPerCycle(benchmark::State& state)
{
    for (auto _ : state) {
        Folder bus;
        Folder helvikFolder;
        Folder appFolder;
        const std::string space = "appcycle" + fs::path(bus.path).filename().string();
        prepareFolders(helvikFolder.path, appFolder.path, {});
        const std::string port = std::to_string(30000 + (::getpid() % 10000) * 3);
        const std::string helvikOutput = helvikFolder.path + "/Helvik.log";
        const std::string appOutput = appFolder.path + "/App.log";
        const pid_t helvik = start(KALDER_HELVIK_PROGRAM, {"-hvkport=" + port}, helvikFolder.path, space, helvikOutput,
                                   builtPrograms().libraries);
        if (!fileHolds(helvikOutput, "I'm the net master", std::chrono::seconds(60))) {
            end(helvik);
            state.SkipWithError("Helvik did not become the net master");
            return;
        }
        const pid_t app =
            start(KALDER_APP_PROGRAM, {"0", "-port=" + port}, appFolder.path, space, appOutput, builtPrograms().libraries);
        const pid_t idle = startIdle();
        if (!fileHolds(appOutput, "System started", std::chrono::seconds(120))) {
            end(app);
            end(idle);
            end(helvik);
            state.SkipWithError("App did not start");
            return;
        }
        // The first seconds after the start are not measured.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const auto t0 = std::chrono::steady_clock::now();
        const double app0 = cpuMs(app);
        const double idle0 = cpuMs(idle);
        std::this_thread::sleep_for(std::chrono::seconds(state.range(0)));
        const double app1 = cpuMs(app);
        const double idle1 = cpuMs(idle);
        const double spanMs =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count() /
            1000.0;
        end(app);
        end(idle);
        end(helvik);
        const double cycles = spanMs / kCycleMs;
        const double appPerCycle = (app1 - app0) / cycles;
        const double idlePerCycle = (idle1 - idle0) / cycles;
        state.SetIterationTime(spanMs / 1000.0);
        state.counters["cycles"] = cycles;
        state.counters["app_ms_per_cycle"] = appPerCycle;
        state.counters["idle_ms_per_cycle"] = idlePerCycle;
        // The idle process's time is often below the clock's tick: the
        // ratio then takes one tick of the span as its floor.
        const double tickMs = 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
        state.counters["ratio_to_idle"] = appPerCycle / std::max(idlePerCycle, tickMs / cycles);
        state.counters["core_share_percent"] = 100.0 * appPerCycle / kCycleMs;
    }
}
// The span in seconds: 60, or 10 for a shorter run.
BENCHMARK(BM_AppCpuPerCycle)->Arg(60)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_RunCpuPerCycle(benchmark::State& state)
{
    Programs programs = builtPrograms();
    if (state.range(1) != 0) {
        const char* baseline = std::getenv("KALDER_BASELINE_BIN");
        if (baseline == nullptr) {
            state.SkipWithError("KALDER_BASELINE_BIN is not set");
            return;
        }
        programs = {std::string(baseline) + "/App", std::string(baseline) + "/Helvik", baseline};
    }
    for (auto _ : state) {
        Folder bus;
        Folder opSimFolder;
        Folder helvikFolder;
        Folder appFolder;
        const std::string space = "runcpu" + fs::path(bus.path).filename().string();
        prepareFolders(helvikFolder.path, appFolder.path, {opSimFolder.path, helvikFolder.path, appFolder.path});
        const std::string port = std::to_string(30000 + (::getpid() % 10000) * 3);
        const std::string opSimOutput = opSimFolder.path + "/OpSim.log";
        const std::string helvikOutput = helvikFolder.path + "/Helvik.log";
        const std::string appOutput = appFolder.path + "/App.log";
        const pid_t opSim = start(programs.helvik, {"-OpSim"}, opSimFolder.path, space, opSimOutput, programs.libraries);
        const bool opSimReady = opSimWaits(opSimOutput, std::chrono::seconds(20));
        const pid_t helvik = start(programs.helvik, {"-hvkport=" + port}, helvikFolder.path, space, helvikOutput,
                                   programs.libraries);
        if (!opSimReady || !fileHolds(helvikOutput, "I'm the net master", std::chrono::seconds(60))) {
            end(helvik);
            end(opSim);
            state.SkipWithError("the simulators did not start");
            return;
        }
        const pid_t app = start(programs.app, {"0", "-port=" + port}, appFolder.path, space, appOutput,
                                programs.libraries);
        if (!fileHolds(appOutput, "System started", std::chrono::seconds(120))) {
            end(app);
            end(helvik);
            end(opSim);
            state.SkipWithError("App did not start");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const pid_t pids[3] = {app, helvik, opSim};
        const char* const names[3] = {"app", "helvik", "opsim"};
        double before[3];
        Switches switchesBefore[3];
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 3; ++i) {
            before[i] = cpuMs(pids[i]);
            switchesBefore[i] = switchesOf(pids[i]);
        }
        std::this_thread::sleep_for(std::chrono::seconds(state.range(0)));
        const double spanMs =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count() /
            1000.0;
        const double cycles = spanMs / kCycleMs;
        for (int i = 0; i < 3; ++i) {
            const std::string name = names[i];
            state.counters[name + "_ms_per_cycle"] = (cpuMs(pids[i]) - before[i]) / cycles;
            const Switches after = switchesOf(pids[i]);
            state.counters[name + "_voluntary_per_cycle"] = (after.voluntary - switchesBefore[i].voluntary) / cycles;
            state.counters[name + "_involuntary_per_cycle"] =
                (after.involuntary - switchesBefore[i].involuntary) / cycles;
            state.counters[name + "_rss_mb"] = residentMb(pids[i]);
        }
        end(app);
        end(helvik);
        end(opSim);
        state.SetIterationTime(spanMs / 1000.0);
    }
}
// The span in seconds, and 0 for this build's programs or 1 for the
// baseline's.
BENCHMARK(BM_RunCpuPerCycle)
    ->Args({30, 0})
    ->Args({30, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
