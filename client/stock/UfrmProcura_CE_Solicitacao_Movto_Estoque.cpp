/*
 * Gathers criteria for the stock movement requests of the current company and turns them into one
 * select text. Leaving the lot field validates the lot, keeps its series and number in private
 * fields and shows its description beside it. The requester is picked in a search window and kept
 * as an ID. The filter button validates the lot once more, refuses a form with no criteria, then
 * adds one condition per criterion given. The text is left in a public member, to be read from the
 * dialog object after it closes.
 */
#include "client/stock/UfrmProcura_CE_Solicitacao_Movto_Estoque.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Regras_Negocio.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDateTime>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmProcura_CE_Solicitacao_Movto_Estoque::TfrmProcura_CE_Solicitacao_Movto_Estoque(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_CE_Solicitacao_Movto_Estoque"));
    setWindowTitle(QStringLiteral("Filtro de Solicitações de Movimento de Estoque"));
    Abrir_Tabela(cdsCE_Status_Solicitacao_Movto_Estoque, QStringLiteral("SCE"), QStringLiteral("dspCE_Status_Solicitacao_Movto_Estoque"),
                 QStringLiteral("Select *  From CE_Status_Solicitacao_Movto_Estoque"));

    vx::FormBuilder form(this);
    edtID_Solicitacao_Movto_Estoque =
        form.field<QLineEdit>(QStringLiteral("Nº Solicitação"), QStringLiteral("edtID_Solicitacao_Movto_Estoque"));
    // The validator belongs to the edit and is destroyed with it. It still lets the field stay
    // blank, which the filter reads as no request number.
    edtID_Solicitacao_Movto_Estoque->setValidator(new QIntValidator(1, 999999999, edtID_Solicitacao_Movto_Estoque));
    dblkpStatus_Solic_Movto_Estoque =
        form.field(QStringLiteral("Status"), QStringLiteral("dblkpStatus_Solic_Movto_Estoque"), new vx::DBLookupComboBox);
    dblkpStatus_Solic_Movto_Estoque->setListSource(&cdsCE_Status_Solicitacao_Movto_Estoque);
    dblkpStatus_Solic_Movto_Estoque->setLookupField(QStringLiteral("ID_Status_Solic_Movto_Estoque"));
    dblkpStatus_Solic_Movto_Estoque->setLookupDisplay(QStringLiteral("Descricao_Status"));
    auto lote = form.row();
    edtLote = lote.field<QLineEdit>(QStringLiteral("Lote"), QStringLiteral("edtLote"));
    // The limit holds for text set by code as well as for typing, so the lot that edtLoteExit
    // writes back is held to 7 characters too.
    edtLote->setMaxLength(7);
    edtLote->installEventFilter(this);
    lbLote = lote.label(QStringLiteral("lbLote"), QString());
    auto inclusao = form.row();
    edtData_Inclusao_Inicial =
        inclusao.field(QStringLiteral("Inclusão Inicial"), QStringLiteral("edtData_Inclusao_Inicial"), new vx::DBDateEdit);
    edtData_Inclusao_Final = inclusao.field(QStringLiteral("Inclusão Final"), QStringLiteral("edtData_Inclusao_Final"), new vx::DBDateEdit);
    auto aprovacao = form.row();
    edtData_Aprovacao_Inicial =
        aprovacao.field(QStringLiteral("Aprovação Inicial"), QStringLiteral("edtData_Aprovacao_Inicial"), new vx::DBDateEdit);
    edtData_Aprovacao_Final =
        aprovacao.field(QStringLiteral("Aprovação Final"), QStringLiteral("edtData_Aprovacao_Final"), new vx::DBDateEdit);
    auto responsavel = form.row();
    edtResp_Inclusao = responsavel.field<QLineEdit>(QStringLiteral("Resp. Inclusão"), QStringLiteral("edtResp_Inclusao"));
    edtResp_Inclusao->setReadOnly(true);
    btnProcura_Outro_Responsavel = responsavel.button(QStringLiteral("btnProcura_Outro_Responsavel"), QStringLiteral("..."),
                                                      [this] { btnProcura_Outro_ResponsavelClick(); });
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
}

bool TfrmProcura_CE_Solicitacao_Movto_Estoque::eventFilter(QObject *watched, QEvent *event)
{
    // Only the lot field is watched for loss of focus, and the event still goes on to the base
    // class so the edit can process it.
    if (watched == edtLote && event->type() == QEvent::FocusOut)
        vx::guarded([this] { edtLoteExit(); });
    return QDialog::eventFilter(watched, event);
}

void TfrmProcura_CE_Solicitacao_Movto_Estoque::edtLoteExit()
{
    QString texto = edtLote->text().trimmed();
    // The stored lot is dropped before anything is checked, so a blank or refused entry cannot
    // leave the previous lot in the filter.
    Serie_Lote.clear();
    ID_Lote = 0;
    if (texto.isEmpty()) {
        lbLote->clear();
        return;
    }
    QString serie;
    qint64 numero = 0;
    // Validation hands back the series and the number through its arguments. The private fields
    // are filled only after it succeeds.
    if (!Validar_Numero_de_Lote(texto, numero, serie))
        return;
    // Shows the lot as validation left it in texto, which may differ from what was typed, if only
    // by the trimmed spaces.
    edtLote->setText(texto);
    Serie_Lote = serie;
    ID_Lote = numero;
    // The lookup uses the full key of company, series and number. The three values are put in by a
    // single arg call, so a percent sign inside the series is not taken for another marker.
    lbLote->setText(Select_Generico_Valor_SCE(QStringLiteral("Select Descricao_Lote  From CE_Lote  Where ID_Empresa = %1"
                                                             "    and Serie_Lote = %2    and ID_Lote = %3")
                                                  .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlText(Serie_Lote),
                                                       vx::sqlNumber(ID_Lote)))
                        .trimmed());
}

void TfrmProcura_CE_Solicitacao_Movto_Estoque::btnProcura_Outro_ResponsavelClick()
{
    const int escolhido = Procurar_Responsavel(this, 4, QStringLiteral("Procura de Responsável pela Inclusão")).ID;
    // Zero or less means nobody was chosen, and the requester picked earlier stays in force.
    if (escolhido <= 0)
        return;
    ID_Resp_Inclusao = escolhido;
    // The cast loses nothing, since the value was an int just above. The call is given the
    // read-only edit to show who was picked, while the filter itself works from the ID.
    Carregar_Descricao_Entidade(int(ID_Resp_Inclusao), edtResp_Inclusao);
}

void TfrmProcura_CE_Solicitacao_Movto_Estoque::btnFiltrarClick()
{
    // The filter can be started by its keyboard shortcut with the focus still in the lot field, so
    // the lot is validated here before Serie_Lote and ID_Lote are read.
    edtLoteExit();
    // Blank text converts to 0, and so does text that is not a number. Both then count as no
    // request number.
    const qint64 numero = edtID_Solicitacao_Movto_Estoque->text().trimmed().toLongLong();
    const vx::Value status = dblkpStatus_Solic_Movto_Estoque->keyValue();
    if (numero <= 0 && status.isNull() && edtLote->text().trimmed().isEmpty() && edtData_Inclusao_Inicial->isEmpty()
        && edtData_Inclusao_Final->isEmpty() && edtData_Aprovacao_Inicial->isEmpty() && edtData_Aprovacao_Final->isEmpty()
        && ID_Resp_Inclusao <= 0) {
        vx::information(QStringLiteral("Impossível realizar esta operação! Não foi informado nenhum Critério de Seleção."));
        return;
    }
    // The company condition is always there, so each criterion below can begin with "and". With
    // company 1 and only request 15 given, the text ends in "Where ID_Empresa = 1 and
    // ID_Solicitacao_Movto_Estoque = 15".
    QString s = QStringLiteral("Select *  From CE_Solicitacao_Movto_Estoque  Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual);
    if (numero > 0)
        s += QStringLiteral("    and ID_Solicitacao_Movto_Estoque = ") + vx::sqlNumber(numero);
    // The status is tested for null and not for a positive value, so a status whose key is 0 can
    // still be filtered on.
    if (!status.isNull())
        s += QStringLiteral("    and ID_Status_Solic_Movto_Estoque = ") + vx::sqlNumber(status.toInt());
    // An empty series stands for no lot, because edtLoteExit sets series and number together and
    // clears them together.
    if (!Serie_Lote.isEmpty())
        s += QStringLiteral("    and Serie_Lote = %1    and ID_Lote = %2").arg(vx::sqlText(Serie_Lote), vx::sqlNumber(ID_Lote));
    // Each bound is added by itself, so a start date alone gives an open-ended period. The start
    // goes through sqlDate and the end through sqlPeriodEnd; the approval period below follows the
    // same pairing.
    if (!edtData_Inclusao_Inicial->isEmpty())
        s += QStringLiteral("    and Data_Inclusao >= ") + vx::sqlDate(edtData_Inclusao_Inicial->date());
    if (!edtData_Inclusao_Final->isEmpty())
        s += QStringLiteral("    and Data_Inclusao <= ") + vx::sqlPeriodEnd(edtData_Inclusao_Final->date());
    if (!edtData_Aprovacao_Inicial->isEmpty())
        s += QStringLiteral("    and Data_Aprovacao >= ") + vx::sqlDate(edtData_Aprovacao_Inicial->date());
    if (!edtData_Aprovacao_Final->isEmpty())
        s += QStringLiteral("    and Data_Aprovacao <= ") + vx::sqlPeriodEnd(edtData_Aprovacao_Final->date());
    if (ID_Resp_Inclusao > 0)
        s += QStringLiteral("    and ID_Resp_Inclusao = ") + vx::sqlNumber(ID_Resp_Inclusao);
    // Reached only when at least one criterion passed the check above; a refused press leaves the
    // member as it was.
    Sentenca_SQL_Filtro = s;
    accept();
}
