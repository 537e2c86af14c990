#pragma once
// A connection that serves prepared results, records apply requests and answers them as
// told: refused rows with a message, keys handed out for inserted rows.

#include "platform/connection/AppServerConnection.h"

#include <map>
#include <vector>

namespace vx::testing {

class FakeConnection : public AppServerConnection {
public:
    OpenResult result;                 // what open() returns
    std::vector<QString> openedSql;
    std::vector<Params> openedParams;
    std::vector<ApplyRequest> applies;
    std::map<int, QString> refuse;     // delta index -> server text
    QString keyField;                  // handed out to inserts as 1000, 1001, ...
    int nextKey = 1000;

    void ping() override {}
    bool offersModule(const QString &) override { return true; }
    OpenResult open(const QString &, const QString &, const QString &sql, const Params &params) override
    {
        openedSql.push_back(sql);
        openedParams.push_back(params);
        return result;
    }
    ApplyResult apply(const ApplyRequest &request) override
    {
        applies.push_back(request);
        ApplyResult r;
        for (const auto &[index, message] : refuse)
            if (index < int(request.delta.size()))
                r.errors.push_back({index, message});
        const bool rolledBack = request.maxErrors >= 0 && int(r.errors.size()) > request.maxErrors;
        if (!rolledBack && !keyField.isEmpty())
            for (int i = 0; i < int(request.delta.size()); ++i)
                if (request.delta[std::size_t(i)].action == DeltaAction::Insert && !refuse.count(i))
                    r.refreshed.push_back({i, {{keyField, Value(qint64(nextKey++))}}});
        return r;
    }
    QString executeMethod(const QString &, const QString &) override { return {}; }

    // Opens as a stream record each take: how many rows were asked for (-1: the rest).
    std::vector<int> takes;
    class CountingStream : public OpenStream {
    public:
        CountingStream(OpenResult r, std::vector<int> &takes) : whole_(std::move(r)), takes_(takes) { fields_ = whole_.fields(); }
        std::vector<Row> take(int max) override
        {
            takes_.push_back(max);
            return whole_.take(max);
        }
        bool atEnd() override { return whole_.atEnd(); }

    private:
        WholeOpenStream whole_;
        std::vector<int> &takes_;
    };
    std::unique_ptr<OpenStream> openStream(const QString &module, const QString &provider, const QString &sql,
                                           const Params &params) override
    {
        return std::make_unique<CountingStream>(open(module, provider, sql, params), takes);
    }
};

} // namespace vx::testing
