// The itemised adjustments of a tax assessment (LF_Apuracao_Item): an item rests on at most one
// supporting reference (a receipt, an own invoice, a branch invoice or a process), and an ICMS
// assessment's item carries its adjustment code.

#include "server/commands/Contabilidade_Periodos.h"
#include "server/core/CommandContext.h"
#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

namespace vx::server {

namespace {

using contabilidade_periodos::inteiroFinal;
using contabilidade_periodos::valorFinal;

bool preenchido(const DeltaRow &d, const char *coluna)
{
    const Value *v = valorFinal(d, coluna);
    return v && !v->isNull() && !v->toString().trimmed().isEmpty();
}

void verificarItemApuracao(Database &db, const DeltaRow &d)
{
    if (d.action == DeltaAction::Delete)
        return;
    const int grupos = int(inteiroFinal(d, "ID_Recebimento") > 0)
        + int(inteiroFinal(d, "ID_Serie") > 0 || inteiroFinal(d, "ID_Nota_Fiscal") > 0)
        + int(inteiroFinal(d, "Filial_ID_Empresa") > 0 || inteiroFinal(d, "Filial_ID_Serie") > 0 || inteiroFinal(d, "Filial_ID_Nota_Fiscal") > 0)
        + int(preenchido(d, "InfAdic_Numero_Doc_Arrecadacao") || preenchido(d, "InfAdic_Numero_Processo")
              || preenchido(d, "InfAdic_Indicador_de_Origem") || preenchido(d, "InfAdic_Descricao_Resumida")
              || preenchido(d, "InfAdic_Descricao_Complementar"));
    if (grupos > 1)
        throw DatabaseError(QStringLiteral("Favor preencher somente um dos Grupos de Informações!!!"));
    const OpenResult tipo = db.query(QStringLiteral("SELECT ID_Tipo_Apuracao FROM LF_Apuracao WHERE ID_LF_Apuracao = ?"), {},
                                     {Value(inteiroFinal(d, "ID_LF_Apuracao"))});
    if (!tipo.rows.empty() && inteiroOuZero(tipo.rows[0][0]) == 1 && inteiroFinal(d, "Codigo_de_Ajuste_Lancto") <= 0)
        throw DatabaseError(QStringLiteral("Favor Preencher o Código de Ajuste de Lançamento e de Apuração de Imposto!!!"));
}

} // namespace

void registerCommands_Apuracao(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("LF_Apuracao_Item"), verificarItemApuracao);
}

} // namespace vx::server
