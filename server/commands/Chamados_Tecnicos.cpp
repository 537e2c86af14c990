// The IT service requests' rows, whoever writes them: a requester writes the request part of his
// own pending requests only, the IT staff (the active development responsible of the session's
// company and the active users whose parent he is) alone write the solution, and a finalised
// request is neither changed nor deleted. A new category takes the next number of its type.

#include "server/core/DeltaValues.h"
#include "server/core/ServerCore.h"

#include <initializer_list>

namespace vx::server {

namespace {

const QString kFinalizadaAlterar = QStringLiteral("Impossível Alterar Solicitações Finalizadas");
const QString kFinalizadaExcluir = QStringLiteral("Impossível excluir Solicitações Finalizadas");
const QString kSomenteSolicitante = QStringLiteral("Somente o solicitante pode alterar ou excluir esta Solicitação.");
const QString kSomenteEquipeTI = QStringLiteral("Somente a equipe de TI pode informar o atendimento da Solicitação.");
const QString kSolicitanteSessao = QStringLiteral("O Responsável da Solicitação deve ser o usuário que a cadastra.");

bool equipeTI(Database &db, qint64 entidade, qint64 empresa)
{
    const OpenResult r = db.query(QStringLiteral("SELECT COUNT(*) FROM CA_Entidade A, PG_Parametro B WHERE A.ID_Entidade = ? "
                                                 "AND A.Entidade_Ativa = 'S' AND B.ID_Empresa = ? "
                                                 "AND (B.ID_RespSist_Desenv = A.ID_Entidade OR B.ID_RespSist_Desenv = A.ID_Entidade_Pai)"),
                                  {}, {Value(entidade), Value(empresa)});
    return !r.rows.empty() && r.rows[0][0].toInt() > 0;
}

// The solution part of a request, the IT staff's to write.
const std::initializer_list<const char *> kColunasAtendimento = {"Prioridade_para_Atendimento", "Previsao_para_Atendimento", "ID_Resp_Solucao",
                                                                 "Data_Solucao", "Descricao_Solucao"};

bool escreveAtendimento(const QStringList &gravadas)
{
    for (const char *c : kColunasAtendimento)
        if (gravadas.contains(QLatin1String(c), Qt::CaseInsensitive))
            return true;
    return false;
}

void verificarSolicitacao(Database &db, const DeltaRow &d)
{
    const RequestSession &sessao = requestSession();
    const bool equipe = equipeTI(db, sessao.entidade, sessao.empresa);
    const QStringList gravadas = writtenColumns(d);
    if (d.action == DeltaAction::Insert) {
        const Value *solicitante = columnValue(d.values, "ID_Resp_Solicitacao");
        if (!solicitante || solicitante->isNull() || solicitante->toInt() != sessao.entidade)
            throw DatabaseError(kSolicitanteSessao);
        if (!equipe && escreveAtendimento(gravadas))
            throw DatabaseError(kSomenteEquipeTI);
        return;
    }
    const Value *id = columnValue(d.original, "ID_IT_Solicitacao");
    if (!id || id->isNull())
        return; // the apply refuses a row without its key by itself
    const OpenResult r =
        db.query(QStringLiteral("SELECT ID_Resp_Solicitacao, Data_Solucao FROM IT_Solicitacao WHERE ID_IT_Solicitacao = ?"), {}, {*id});
    if (r.rows.empty())
        return; // the apply reports the row as not found
    const bool propria = r.rows[0][0].toInt() == sessao.entidade;
    if (!r.rows[0][1].isNull())
        throw DatabaseError(d.action == DeltaAction::Delete ? kFinalizadaExcluir : kFinalizadaAlterar);
    if (d.action == DeltaAction::Delete) {
        if (!propria && !equipe)
            throw DatabaseError(kSomenteSolicitante);
        return;
    }
    if (!equipe && escreveAtendimento(gravadas))
        throw DatabaseError(kSomenteEquipeTI);
    if (!propria && !writesOnly(gravadas, kColunasAtendimento))
        throw DatabaseError(kSomenteSolicitante);
    if (const Value *solicitante = columnValue(d.values, "ID_Resp_Solicitacao");
        solicitante && gravadas.contains(QStringLiteral("ID_Resp_Solicitacao"), Qt::CaseInsensitive) && solicitante->toInt() != sessao.entidade)
        throw DatabaseError(kSolicitanteSessao);
}

// A new category is numbered after the highest of its type (1 for the first).
void verificarCategoria(Database &db, const DeltaRow &d)
{
    if (d.action != DeltaAction::Insert)
        return;
    const Value *tipo = columnValue(d.values, "ID_IT_Tipo_Solicitacao");
    const Value *numero = columnValue(d.values, "ID_IT_Tipo_Solicitacao_Item");
    if (!tipo || tipo->isNull() || !numero || numero->isNull())
        return; // the apply refuses the missing key by itself
    const OpenResult r = db.query(
        QStringLiteral("SELECT COALESCE(MAX(ID_IT_Tipo_Solicitacao_Item), 0) FROM IT_Tipo_Solicitacao_Item WHERE ID_IT_Tipo_Solicitacao = ?"),
        {}, {*tipo});
    const qint64 seguinte = (r.rows.empty() ? 0 : r.rows[0][0].toInt()) + 1;
    if (numero->toInt() != seguinte)
        throw DatabaseError(QStringLiteral("O número do Item da Solicitação deve ser %1, o seguinte do seu Tipo.").arg(seguinte));
}

} // namespace

void registerCommands_Chamados_Tecnicos(ServerCore &core)
{
    core.addRowCheck(QStringLiteral("IT_Solicitacao"), verificarSolicitacao);
    core.addRowCheck(QStringLiteral("IT_Tipo_Solicitacao_Item"), verificarCategoria);
}

} // namespace vx::server
