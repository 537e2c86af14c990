#pragma once
// The row check of a code register: a code that other rows still use is not deleted. Each use
// names the using table, the code's columns there and the register's name for the message.

#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include <vector>

namespace vx::server {

struct UsoCodigo {
    const char *tabela;
    QStringList colunas;   // the code's column (any of them), matched to the code's key
    const char *empresa;   // the using table's company column, for codes per company; null otherwise
    const char *descricao; // "Inspeções", "Qualidades de Material", ...
};

inline ServerCore::RowCheck codigoEmUso(const char *chave, const char *nome, std::vector<UsoCodigo> usos, bool porEmpresa = false)
{
    return [chave, nome, usos = std::move(usos), porEmpresa](Database &db, const DeltaRow &d) {
        if (d.action != DeltaAction::Delete)
            return;
        const Value *codigo = columnValue(d.original, chave);
        const Value *empresa = porEmpresa ? columnValue(d.original, "ID_Empresa") : nullptr;
        if (!codigo || codigo->isNull() || (porEmpresa && (!empresa || empresa->isNull())))
            return;
        for (const UsoCodigo &uso : usos) {
            QStringList condicoes;
            std::vector<Value> args;
            for (const QString &coluna : uso.colunas) {
                condicoes << coluna + QStringLiteral(" = ?");
                args.push_back(*codigo);
            }
            QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE (%2)").arg(QLatin1String(uso.tabela), condicoes.join(QStringLiteral(" OR ")));
            if (porEmpresa) {
                sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(uso.empresa));
                args.push_back(*empresa);
            }
            const OpenResult r = db.query(sql, {}, args);
            if (!r.rows.empty() && r.rows[0][0].toInt() > 0)
                throw DatabaseError(QStringLiteral("%1 %2 está sendo utilizado em %3 e não pode ser excluído.")
                                        .arg(QString::fromUtf8(nome), codigo->toString().trimmed(), QString::fromUtf8(uso.descricao)));
        }
    };
}

} // namespace vx::server
