/*
 * Fills a read-only grid with the requests whose Data_Solucao is null, using one joined select run
 * in the constructor. Because the rows are there before the window appears, showEvent can tell at
 * the first showing whether there is anything to list, and closes the window after a message if
 * not. A double click hands the row's key to the request window through the registry, as a
 * property set on it.
 */
#include "client/assets/UfrmIT_Solicitacao_Lista_Chamados_Pendentes.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/dataset/Field.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QTimer>

#include <utility>

TfrmIT_Solicitacao_Lista_Chamados_Pendentes::TfrmIT_Solicitacao_Lista_Chamados_Pendentes(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmIT_Solicitacao_Lista_Chamados_Pendentes"));
    setWindowTitle(QStringLiteral("Lista de Chamados Técnicos Pendentes"));
    // The grid is built on the data source, which is tied to the dataset here; the rows arrive
    // when the dataset opens at the end of the constructor.
    dsPendentes.setDataSet(&cdsPendentes);
    vx::FormBuilder form(this);
    dbgPendentes = form.add(QStringLiteral("dbgPendentes"), new vx::DBGrid(&dsPendentes), QStringLiteral("Chamados Pendentes"));
    dbgPendentes->setReadOnly(true);
    // The first text of each pair must be a column name of the select below. Solicitante and
    // Responsavel_Solucao exist only as aliases there.
    dbgPendentes->setColumns({{QStringLiteral("ID_IT_Solicitacao"), QStringLiteral("Solicitação")},
                              {QStringLiteral("Solicitante"), QStringLiteral("Solicitante")},
                              {QStringLiteral("Data_Solicitacao"), QStringLiteral("Data Solicitação")},
                              {QStringLiteral("Descr_Problema_ou_Necessidade"), QStringLiteral("Descricao Solicitação")},
                              {QStringLiteral("Prioridade_para_Atendimento"), QStringLiteral("Prioridade")},
                              {QStringLiteral("Previsao_para_Atendimento"), QStringLiteral("Previsão")},
                              {QStringLiteral("Data_Solucao"), QStringLiteral("Solução")},
                              {QStringLiteral("Descricao_Solucao"), QStringLiteral("Descrição Solução")},
                              {QStringLiteral("Descr_IT_Tipo_Solicitacao"), QStringLiteral("Tipo Solicitação")},
                              {QStringLiteral("Descr_IT_Tipo_Solicitacao_Item"), QStringLiteral("SubTipo Solicitação")},
                              {QStringLiteral("Responsavel_Solucao"), QStringLiteral("Responsável Solução")}});
    dbgPendentes->onTitleClick = [](vx::Field *campo) { vx::DBGrid::sortByField(campo); };
    dbgPendentes->onDoubleClick = [this] { dbgPendentesDblClick(); };
    resize(1000, 450);

    // CA_Entidade is joined twice, as E for the requester and as R for the responsible. R is a
    // left join because a pending request may have no responsible yet, and IsNull then gives an
    // empty name. The other joins are inner, so a request without a matching type, category or
    // requester is not listed. The category must match on both keys, its own and its type's.
    Abrir_Tabela(cdsPendentes, QStringLiteral("Geral"), QStringLiteral("dspIT_Solicitacao"),
                 QStringLiteral("Select S.ID_IT_Solicitacao, S.Data_Solicitacao, S.Descr_Problema_ou_Necessidade, S.Prioridade_para_Atendimento,"
                                " S.Previsao_para_Atendimento, S.Data_Solucao, S.Descricao_Solucao, T.Descr_IT_Tipo_Solicitacao,"
                                " I.Descr_IT_Tipo_Solicitacao_Item, E.Descricao_Entidade as Solicitante,"
                                " IsNull(R.Descricao_Entidade, '') as Responsavel_Solucao"
                                "  From IT_Solicitacao S"
                                "  Inner Join IT_Tipo_Solicitacao T On T.ID_IT_Tipo_Solicitacao = S.ID_IT_Tipo_Solicitacao"
                                "  Inner Join IT_Tipo_Solicitacao_Item I On I.ID_IT_Tipo_Solicitacao = S.ID_IT_Tipo_Solicitacao"
                                "    and I.ID_IT_Tipo_Solicitacao_Item = S.ID_IT_Tipo_Solicitacao_Item"
                                "  Inner Join CA_Entidade E On E.ID_Entidade = S.ID_Resp_Solicitacao"
                                "  Left Join CA_Entidade R On R.ID_Entidade = S.ID_Resp_Solucao"
                                "  Where S.Data_Solucao Is Null"
                                "  Order By S.ID_IT_Solicitacao"));
}

// Qt sends this event each time the window is shown, but the check is meant for the first.
// std::exchange returns the old value while storing true: false the first time, so the code goes
// on, and true afterwards, so it returns.
void TfrmIT_Solicitacao_Lista_Chamados_Pendentes::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (std::exchange(shown_, true))
        return;
    if (cdsPendentes.isEmpty()) {
        vx::information(QStringLiteral("No momento não existem Solicitações Pendentes"));
        // Nothing to list: the window goes once it has been shown.
        QTimer::singleShot(0, this, [this] { reject(); });
    }
}

void TfrmIT_Solicitacao_Lista_Chamados_Pendentes::dbgPendentesDblClick()
{
    // With no rows there is no current record to take a key from.
    if (!cdsPendentes.active() || cdsPendentes.isEmpty())
        return;
    // Copied into a local and captured by value, so the callback does not depend on the grid's
    // current row.
    const int solicitacao = int(cdsPendentes.fieldByName(QStringLiteral("ID_IT_Solicitacao"))->asInteger());
    // The property name must be the one TfrmIT_Solicitacao::FormShow takes. That window still
    // applies its own limit, so a user outside the IT staff who opens another user's request from
    // here gets an empty window.
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmIT_Solicitacao"), this,
                                        [solicitacao](QWidget &w) { w.setProperty("ID_Solicitacao_Selecionada", solicitacao); });
}

// Registered by name, so openers need the text and not the class.
void registerWindows_UfrmIT_Solicitacao_Lista_Chamados_Pendentes()
{
    vx::registerWindow<TfrmIT_Solicitacao_Lista_Chamados_Pendentes>(QStringLiteral("TfrmIT_Solicitacao_Lista_Chamados_Pendentes"));
}
