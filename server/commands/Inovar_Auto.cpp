// The Inovar-Auto sales self-declaration (CT_Inovar_Auto) and its operations
// (CT_Inovar_Auto_Operacao): the rules every apply of them obeys. A declaration and an operation
// are included in the session user's name, who stays their responsible; an operation names its
// customer and both of its amounts, as the operations window asks before it saves. The company
// is the session's by the server's company rule.

#include "server/commands/Contabilidade_Periodos.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include "platform/format/Decimal.h"

namespace vx::server {

namespace {

using contabilidade_periodos::inteiroFinal;
using contabilidade_periodos::valorFinal;

// The responsible column is the including user's, and stays so.
void exigirResponsavel(const DeltaRow &d, const char *coluna, const QString &documento)
{
    const RequestSession &s = requestSession();
    if (!s.entidade || d.action == DeltaAction::Delete)
        return; // the server's own call
    if (d.action == DeltaAction::Insert) {
        if (inteiroOuZero(columnValue(d.values, coluna)) != s.entidade)
            throw DatabaseError(QStringLiteral("%1 é incluída em nome do próprio usuário.").arg(documento));
        return;
    }
    if (writtenColumns(d).contains(QLatin1String(coluna), Qt::CaseInsensitive))
        throw DatabaseError(QStringLiteral("O Responsável pela Inclusão não é alterado."));
}

const QString kDeclaracao = QStringLiteral("A Auto Declaração de Venda");
const QString kOperacao = QStringLiteral("A Operação da Auto Declaração de Venda");

void verificarDeclaracao(Database &, const DeltaRow &d)
{
    exigirResponsavel(d, "ID_Resp_Inclusao", kDeclaracao);
}

void verificarOperacao(Database &, const DeltaRow &d)
{
    exigirResponsavel(d, "ID_Resp_Inclusao_Alteracao", kOperacao);
    if (d.action == DeltaAction::Delete)
        return;
    const auto positivo = [&](const char *coluna) {
        const Value *v = valorFinal(d, coluna);
        return v && !v->isNull() && decimalOuZero(*v) > Decimal();
    };
    if (!positivo("Valor_Total_Notas_Fiscais"))
        throw DatabaseError(QStringLiteral("Favor Informar o Valor Total das Notas Fiscais!"));
    if (!positivo("Valor_Parcela_Dedutivel"))
        throw DatabaseError(QStringLiteral("Favor Informar o Valor da Parcela Dedutível!"));
    if (inteiroFinal(d, "ID_Terceiro") <= 0)
        throw DatabaseError(QStringLiteral("Favor Informar o Cliente!"));
}

} // namespace

void registerCommands_Inovar_Auto(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("CT_Inovar_Auto"), verificarDeclaracao);
    core.addRowCheck(QStringLiteral("CT_Inovar_Auto_Operacao"), verificarOperacao);
}

} // namespace vx::server
