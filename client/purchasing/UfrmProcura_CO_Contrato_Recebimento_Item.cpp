/*
 * Gathers search criteria for one contract's receipts and hands the opener a finished select
 * instead of running it. The opener sets the contract ID as a property; showEvent takes it and
 * loads the two lookup lists, so the window must be shown before a search makes sense.
 * btnFiltrarClick then joins one SQL condition per filled criterion and publishes the text in the
 * member and in the property of the same name. The approver comes from a separate picker, which
 * supplies the ID and the name together.
 */
#include "client/purchasing/UfrmProcura_CO_Contrato_Recebimento_Item.h"

#include "client/purchasing/Controles_Compras.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace {

constexpr int kPRI_Grupo_Aprovadores = 3;

} // namespace

// The lookups are tied here to datasets that are still closed; showEvent opens them, because the
// item list depends on a contract ID that is not known during construction.
TfrmProcura_CO_Contrato_Recebimento_Item::TfrmProcura_CO_Contrato_Recebimento_Item(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmProcura_CO_Contrato_Recebimento_Item"));
    setWindowTitle(QStringLiteral("Procura Itens do Recebimento"));
    vx::FormBuilder form(this);
    auto l1 = form.row();
    edtItem_de_Recebimento_do_Contrato = Caixa_de_Numero(l1, QStringLiteral("Item"), QStringLiteral("edtItem_de_Recebimento_do_Contrato"));
    edtResponsavel_Aprovacao = Caixa_de_Nome(l1, QStringLiteral("Responsável Aprovação"), QStringLiteral("edtResponsavel_Aprovacao"), 260);
    btnProcura_Responsavel_Aprovacao = Botao_de_Procura(l1, QStringLiteral("btnProcura_Responsavel_Aprovacao"),
                                                        QStringLiteral("Procurar Responsável pela Aprovação"));
    l1.stretch();
    Periodo_de_Datas(form, QStringLiteral("gbData_Inclusao"), QStringLiteral("Data Inclusão"), QStringLiteral("Inclusao"), edtInicial_Inclusao,
                     edtFinal_Inclusao);
    Periodo_de_Datas(form, QStringLiteral("gbData_Prevista"), QStringLiteral("Data de Vencimento NF"), QStringLiteral("Prevista"),
                     edtInicial_Prevista, edtFinal_Prevista);
    Periodo_de_Datas(form, QStringLiteral("gbData_Aprovacao"), QStringLiteral("Data Aprovação"), QStringLiteral("Aprovacao"),
                     edtInicial_Aprovacao, edtFinal_Aprovacao);
    dblkp_Descricao_Item = vx::listLookup(cdsCO_Contrato_Item, QStringLiteral("ID_Contrato_Item"), QStringLiteral("Descricao_Contrato_Item"));
    form.field(QStringLiteral("Item Contrato"), QStringLiteral("dblkp_Descricao_Item"), dblkp_Descricao_Item);
    dblkp_Descricao_Item->setMinimumWidth(320);
    auto l2 = form.row();
    cboRecebimento_Efetuado = l2.field<QComboBox>(QStringLiteral("Recebimento Efetuado"), QStringLiteral("cboRecebimento_Efetuado"));
    // The texts take part in the logic: the blank entry means no criterion, and btnFiltrarClick
    // compares with "Sim", so a changed caption here would turn a yes into 'N'.
    cboRecebimento_Efetuado->addItems({QString(), QStringLiteral("Sim"), QStringLiteral("Não")});
    RxDBLStatus = vx::listLookup(cdsCO_Status_Contrato_Item_Receb, QStringLiteral("ID_Status_Contrato_Item_Receb"),
                                 QStringLiteral("Descr_Status_Contrato_Receb"));
    l2.field(QStringLiteral("Status"), QStringLiteral("RxDBLStatus"), RxDBLStatus);
    RxDBLStatus->setMinimumWidth(200);
    l2.stretch();
    auto botoes = form.row();
    botoes.stretch();
    btnFiltrar = botoes.button(QStringLiteral("btnFiltrar"), QStringLiteral("&Filtrar"), [this] { btnFiltrarClick(); });
    btnFiltrar->setDefault(true);
    vx::onClick(btnProcura_Responsavel_Aprovacao, [this] { btnProcura_Responsavel_AprovacaoClick(); });
    // Publishes the empty text at once, so that an opener reading the property after a plain close
    // finds an empty string and not an invalid value.
    setProperty("Sentenca_SQL", Sentenca_SQL);
}

void TfrmProcura_CO_Contrato_Recebimento_Item::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window; they must not reload the lists.
    if (!event->spontaneous()) {
        // Has to come before the first select, which embeds the contract ID.
        vx::takeProperty(this, "ID_Contrato", ID_Contrato);
        Abrir_Tabela(cdsCO_Contrato_Item, QStringLiteral("SCO"), QStringLiteral("dspCO_Contrato_Item"),
                     QStringLiteral("Select ID_Contrato_Item, Descricao_Contrato_Item  From CO_Contrato_Item  Where ID_Contrato = ")
                         + vx::sqlNumber(ID_Contrato) + QStringLiteral("  Order By Descricao_Contrato_Item"));
        Abrir_Tabela(cdsCO_Status_Contrato_Item_Receb, QStringLiteral("SCO"), QStringLiteral("dspCO_Status_Contrato_Item_Receb"),
                     QStringLiteral("Select * From CO_Status_Contrato_Item_Receb"));
    }
    QDialog::showEvent(event);
}

void TfrmProcura_CO_Contrato_Recebimento_Item::btnFiltrarClick()
{
    // Member and property are emptied first, so the early return below cannot leave the select of
    // a previous search behind.
    Sentenca_SQL.clear();
    setProperty("Sentenca_SQL", Sentenca_SQL);
    const qint64 recebimento = Numero_Digitado(edtItem_de_Recebimento_do_Contrato);
    const bool sem_datas = edtInicial_Inclusao->isEmpty() && edtFinal_Inclusao->isEmpty() && edtInicial_Prevista->isEmpty()
                           && edtFinal_Prevista->isEmpty() && edtInicial_Aprovacao->isEmpty() && edtFinal_Aprovacao->isEmpty();
    const QString recebido = cboRecebimento_Efetuado->currentText();
    if (edtResponsavel_Aprovacao->text().trimmed().isEmpty() && sem_datas && dblkp_Descricao_Item->isEmptyValue() && recebido.isEmpty()
        && edtItem_de_Recebimento_do_Contrato->isEmpty() && RxDBLStatus->isEmptyValue()) {
        // Closes with an accepted result as well, so the opener has to test the text for emptiness
        // rather than rely on the dialog's result.
        vx::information(QStringLiteral("Não foi informado nenhum Critério de Seleção"));
        accept();
        return;
    }
    // The contract and company conditions are fixed, so each later piece can begin with "and"
    // whatever criteria are filled.
    QString s = QStringLiteral("Select *  From CO_Contrato_Item_Recebimento  Where ID_Contrato = %1  and ID_Empresa = %2")
                    .arg(vx::sqlNumber(ID_Contrato), vx::sqlNumber(frmMain->Empresa_Atual));
    if (!edtItem_de_Recebimento_do_Contrato->isEmpty())
        s += QStringLiteral("  and ID_Contrato_Item_Recebimento = ") + vx::sqlNumber(recebimento);
    if (!edtResponsavel_Aprovacao->text().trimmed().isEmpty())
        s += QStringLiteral("  and ID_RespAprov_Contrato_ItemRec = ") + vx::sqlNumber(ID_Responsavel_Aprovacao_Selecionado);
    // Called without a test of the boxes, so an empty period has to come back as an empty string.
    s += Condicoes_Periodo(QStringLiteral("Data_Incl_Contrato_ItemRec"), edtInicial_Inclusao, edtFinal_Inclusao);
    s += Condicoes_Periodo(QStringLiteral("Data_Prev_Contrato_ItemRec"), edtInicial_Prevista, edtFinal_Prevista);
    s += Condicoes_Periodo(QStringLiteral("Data_Aprov_Contrato_ItemRec"), edtInicial_Aprovacao, edtFinal_Aprovacao);
    if (!dblkp_Descricao_Item->isEmptyValue())
        s += QStringLiteral("  and ID_Contrato_Item = ") + vx::sqlNumber(dblkp_Descricao_Item->keyValue().toInt());
    if (!recebido.isEmpty())
        s += QStringLiteral("  and Receb_Contrato_Item_Efetuado = ") + (recebido == QLatin1String("Sim") ? QStringLiteral("'S'") : QStringLiteral("'N'"));
    if (!RxDBLStatus->isEmptyValue())
        s += QStringLiteral("  and ID_Status_Contrato_Item_Receb = ") + vx::sqlNumber(RxDBLStatus->keyValue().toInt());
    // The ordering goes last, after the conditions. With contract 12, company 3 and item 45 alone
    // the text ends in "Where ID_Contrato = 12  and ID_Empresa = 3  and
    // ID_Contrato_Item_Recebimento = 45  Order By ID_Contrato_Item_Recebimento".
    Sentenca_SQL = s + QStringLiteral("  Order By ID_Contrato_Item_Recebimento");
    setProperty("Sentenca_SQL", Sentenca_SQL);
    accept();
}

void TfrmProcura_CO_Contrato_Recebimento_Item::btnProcura_Responsavel_AprovacaoClick()
{
    const TResponsavel_Escolhido escolhido = Procurar_Responsavel(this, kPRI_Grupo_Aprovadores);
    // An ID of zero or less means nothing was chosen; the earlier approver and name then stay as
    // they were.
    if (escolhido.ID <= 0)
        return;
    ID_Responsavel_Aprovacao_Selecionado = escolhido.ID;
    edtResponsavel_Aprovacao->setText(escolhido.Nome);
}

void registerWindows_UfrmProcura_CO_Contrato_Recebimento_Item()
{
    vx::registerWindow<TfrmProcura_CO_Contrato_Recebimento_Item>(QStringLiteral("TfrmProcura_CO_Contrato_Recebimento_Item"));
}
