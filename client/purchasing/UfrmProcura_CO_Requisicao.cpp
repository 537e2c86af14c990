/*
 * Turns the criteria typed by the user into a select over CO_Requisicao and leaves its text for
 * the opener, without running it. The constructor builds the inputs and publishes Sentenca_SQL
 * while still empty. btnSelecionar_Resp_AprovacaoClick records the approver's id and shows the
 * name; btnFiltrarClick joins the conditions, stores the text in the field and the property, and
 * accepts.
 */
#include "client/purchasing/UfrmProcura_CO_Requisicao.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// The approvers' group the approver criterion is picked from.
constexpr int kPRQ_Grupo_Aprovadores = 3;

} // namespace

TfrmProcura_CO_Requisicao::TfrmProcura_CO_Requisicao(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_CO_Requisicao"));
    setWindowTitle(QStringLiteral("Procura de Requisições"));
    // Read here so that the status lookup built further down has rows to offer.
    Abrir_Tabela(cdsCO_Status_Requisicao, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Requisicao"),
                 QStringLiteral("Select *  From CO_Status_Requisicao"));
    vx::FormBuilder form(this);
    RxCedtID_Requisicao = form.field(QStringLiteral("Requisição"), QStringLiteral("RxCedtID_Requisicao"), new vx::DBCalcEdit);
    RxCedtID_Requisicao->setDisplayFormat(QStringLiteral("0"));
    vx::fixWidthToDigits(RxCedtID_Requisicao, 9);
    // The two date edits are null until this call fills in the pointers, and btnFiltrarClick uses
    // them without a null check. The same holds for the approval period below.
    Periodo_de_Datas(form, QStringLiteral("gbData_Inclusao"), QStringLiteral("Data Inclusão"), QStringLiteral("Inclusao"),
                     edtInicial_Inclusao, edtFinal_Inclusao);
    Periodo_de_Datas(form, QStringLiteral("gbData_Aprovacao"), QStringLiteral("Data Aprovação"), QStringLiteral("Aprovacao"),
                     edtInicial_Aprovacao, edtFinal_Aprovacao);
    dblkpStatus_Requisicao = vx::listLookup(cdsCO_Status_Requisicao, QStringLiteral("ID_Status_Requisicao"), QStringLiteral("Descricao_Status_Requisicao"));
    form.field(QStringLiteral("Status"), QStringLiteral("dblkpStatus_Requisicao"), dblkpStatus_Requisicao);
    dblkpStatus_Requisicao->setMinimumWidth(220);
    auto aprovador = form.row();
    edtResp_Aprovacao_Requisicao = aprovador.field<QLineEdit>(QStringLiteral("Resp. Aprovação"), QStringLiteral("edtResp_Aprovacao_Requisicao"));
    // Typing is blocked because the select uses ID_Resp_Aprovacao_Requisicao and not this text; an
    // edited name would no longer agree with the id.
    edtResp_Aprovacao_Requisicao->setReadOnly(true);
    edtResp_Aprovacao_Requisicao->setMinimumWidth(260);
    btnSelecionar_Resp_Aprovacao = aprovador.button(QStringLiteral("btnSelecionar_Resp_Aprovacao"), QStringLiteral("..."),
                                                    [this] { btnSelecionar_Resp_AprovacaoClick(); });
    btnSelecionar_Resp_Aprovacao->setAccessibleName(QStringLiteral("Procurar Responsável pela Aprovação"));
    btnSelecionar_Resp_Aprovacao->setMaximumWidth(30);
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setDefault(true);
    setProperty("Sentenca_SQL", Sentenca_SQL);
}

void TfrmProcura_CO_Requisicao::btnFiltrarClick()
{
    // Zero stands for "no number given", so typing 0 is the same as leaving the box blank. A
    // fractional part would be cut off by the conversion.
    const qint64 numero = RxCedtID_Requisicao->isEmpty() ? 0 : qint64(RxCedtID_Requisicao->value().toDouble());
    if (edtInicial_Inclusao->isEmpty() && edtFinal_Inclusao->isEmpty() && edtInicial_Aprovacao->isEmpty() && edtFinal_Aprovacao->isEmpty()
        && edtResp_Aprovacao_Requisicao->text().trimmed().isEmpty() && dblkpStatus_Requisicao->isEmptyValue() && numero == 0) {
        vx::information(QStringLiteral("Não foi informado nenhum Critério de Seleção. Todos registros serão exibidos."));
        return;
    }
    const QString usuario = vx::sqlNumber(frmMain->Entidade_Atual);
    // The company condition is always present, so each later criterion can simply be appended with
    // its own leading " and ".
    QString s = QStringLiteral("Select *  From CO_Requisicao  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    // For user 12 and chosen approver 7 this adds ID_Resp_Requisicao = 12 and
    // ID_Resp_Aprovacao_Requisicao = 7. With no approver, user 12 may be on either side. The
    // parentheses around the "or" are needed because "and" binds tighter: without them the second
    // half would escape the company condition.
    if (ID_Resp_Aprovacao_Requisicao > 0)
        s += QStringLiteral(" and ID_Resp_Requisicao = ") + usuario + QStringLiteral(" and ID_Resp_Aprovacao_Requisicao = ")
             + vx::sqlNumber(ID_Resp_Aprovacao_Requisicao);
    else
        s += QStringLiteral(" and (ID_Resp_Requisicao = ") + usuario + QStringLiteral(" or ID_Resp_Aprovacao_Requisicao = ") + usuario
             + QStringLiteral(")");
    if (numero != 0)
        s += QStringLiteral(" and ID_Requisicao = ") + vx::sqlNumber(numero);
    // The result is appended as it stands, so a filled period has to bring its own leading " and "
    // and an unfilled one has to add nothing.
    s += Condicoes_Periodo(QStringLiteral("Data_Inclusao"), edtInicial_Inclusao, edtFinal_Inclusao);
    s += Condicoes_Periodo(QStringLiteral("Data_Aprovacao_Requisicao"), edtInicial_Aprovacao, edtFinal_Aprovacao);
    if (!dblkpStatus_Requisicao->isEmptyValue())
        s += QStringLiteral(" and ID_Status_Requisicao = ") + vx::sqlNumber(dblkpStatus_Requisicao->keyValue().toInt());
    // The field and the property must carry the same text, and both are set before accept returns
    // control to the opener.
    Sentenca_SQL = s;
    setProperty("Sentenca_SQL", Sentenca_SQL);
    accept();
}

void TfrmProcura_CO_Requisicao::btnSelecionar_Resp_AprovacaoClick()
{
    const TResponsavel_Escolhido escolhido = Procurar_Responsavel(this, kPRQ_Grupo_Aprovadores);
    // No positive id means nobody was picked; an approver chosen earlier then stays in force.
    if (escolhido.ID <= 0)
        return;
    // The id and the displayed name are set together, because btnFiltrarClick tests the name for a
    // missing criterion but builds the condition from the id.
    ID_Resp_Aprovacao_Requisicao = escolhido.ID;
    Carregar_Descricao_Entidade(escolhido.ID, edtResp_Aprovacao_Requisicao);
}

void registerWindows_UfrmProcura_CO_Requisicao()
{
    vx::registerWindow<TfrmProcura_CO_Requisicao>(QStringLiteral("TfrmProcura_CO_Requisicao"));
}
