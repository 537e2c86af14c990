/*
 * Keeps the invoice rows of one gate entry in one direction, on top of the general record window.
 * The constructor opens the datasets on a condition that matches no row, lays out the fields and
 * hooks the dataset events; FormShow then takes the entry and the direction from the window's
 * properties and reopens the rows for that pair. The record buttons make any checks first, hand
 * over to the inherited handler and then refresh the issuer box, which is a plain edit not bound
 * to the dataset. The pair filters the rows, fills new ones and scopes their numbering, so it must
 * be set before showing.
 */
#include "client/gate/UfrmPT_Entrada_Saida_Item.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"
#include "platform/widgets/PublicFields.h"

#include <QLineEdit>
#include <QToolButton>

namespace {

// False for every row, so a query ending in it brings the columns and no data. The leading blank
// lets it be appended straight to a table name.
const QString kItemPortariaSemLista = QStringLiteral(" Where 1 = 0");

} // namespace

TfrmPT_Entrada_Saida_Item::TfrmPT_Entrada_Saida_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmPT_Entrada_Saida_Item"));
    setWindowTitle(QStringLiteral("Cadastro de Itens de Entrada / Saída"));
    // The lists are read on show, and only for incoming invoices.
    Abrir_Tabela(cdsPG_Entrada_Saida, QStringLiteral("Geral"), QStringLiteral("dspPG_Entrada_Saida"),
                 QStringLiteral("Select ID_Entrada_Saida, Descricao_Entrada_Saida As Descricao From PG_Entrada_Saida")
                     + kItemPortariaSemLista);
    Abrir_Tabela(cdsCE_SubGrupo_Produto, QStringLiteral("SCE"), QStringLiteral("dspCE_SubGrupo_Produto"),
                 QStringLiteral("Select * From CE_SubGrupo_Produto") + kItemPortariaSemLista);

    using vx::FieldType;
    auto form = Formulario(cdsPT_Entrada_Saida_Item);
    form.field({"ID_PT_Entrada_Saida", "Entrada/Saída", FieldType::Integer, 0, vx::Hidden});
    form.field({"Tipo_Entrada_Saida", "Tipo", FieldType::FixedString, 1, vx::Hidden});
    // Numbered by the window on a new row; nobody types it.
    vx::Field *item = form.field({"ID_PT_Entrada_Saida_Item", "Item", FieldType::Integer, 0});
    form.field({"ID_Empresa", "Empresa", FieldType::Integer, 0, vx::Hidden});
    vx::Field *fantasia = form.field({"Nome_Fantasia_Terceiro", "Nome Fantasia", FieldType::String, 50});
    // Required although hidden: the id comes from the search button, and the user sees only the
    // name in edtTerceiro.
    form.field({"ID_Terceiro", "Terceiro", FieldType::Integer, 0, vx::Required | vx::Hidden});
    vx::Field *serie = form.field({"Serie_NF", "Série", FieldType::String, 5});
    vx::Field *numero = form.field({"Numero_NF", "Número NF", FieldType::Integer, 0, vx::Required});
    vx::Field *quantidade = form.field({"Quantidade_NF", "Quantidade", FieldType::BCD, 0, vx::Required});
    vx::Field *unidade = form.field({"Unidade_NF", "Unidade", FieldType::FixedString, 3});
    // This field and the next are not marked Required here because that depends on the direction,
    // which is unknown until FormShow.
    vx::Field *operacao = form.field({"ID_Entrada_Saida", "Natureza de Operação de Entrada", FieldType::Integer, 0, vx::Hidden});
    vx::Field *subgrupo = form.field({"ID_SubGrupo_Produto", "SubGrupo Produto", FieldType::Integer, 0, vx::Hidden});
    // Three decimals in both the precision and the mask, so the stored and the displayed weight
    // agree to the last digit.
    quantidade->setPrecision(18, 3);
    quantidade->setDisplayFormat(QStringLiteral("#,##0.000"));

    auto linha = form.row();
    vx::DBEdit *numeroItem = linha.edit(item);
    numeroItem->setMaximumWidth(70);
    numeroItem->setReadOnly(true);
    linha.edit(fantasia);
    linha.stretch();
    auto terceiro = form.row();
    edtTerceiro = terceiro.layout().field<QLineEdit>(QStringLiteral("Emitente / Destinatário"), QStringLiteral("edtTerceiro"));
    edtTerceiro->setReadOnly(true);
    edtTerceiro->setMinimumWidth(320);
    btnProcura_Terceiro = terceiro.layout().add<QToolButton>(QStringLiteral("btnProcura_Terceiro"), nullptr,
                                                             QStringLiteral("Emitente / Destinatário"));
    btnProcura_Terceiro->setText(QStringLiteral("..."));
    // Stays off until AfterScroll finds the window in editing; btnProcura_TerceiroClick tests the
    // same condition again.
    btnProcura_Terceiro->setEnabled(false);
    vx::onClick(btnProcura_Terceiro, [this] { btnProcura_TerceiroClick(); });
    terceiro.stretch();
    auto nota = form.row();
    nota.edit(serie)->setMaximumWidth(70);
    nota.edit(numero)->setMaximumWidth(110);
    nota.edit(quantidade)->setMaximumWidth(130);
    nota.edit(unidade)->setMaximumWidth(60);
    nota.stretch();
    // The operation type is shown as its CFOP with the description.
    dblkpID_Entrada_Saida = form.lookup(operacao, cdsPG_Entrada_Saida,
                                        QStringLiteral("ID_Entrada_Saida"), QStringLiteral("Descricao"));
    dblkpID_SubGrupo_Produto = form.lookup(subgrupo, cdsCE_SubGrupo_Produto,
                                           QStringLiteral("ID_SubGrupo_Produto"), QStringLiteral("Descricao_SubGrupo_Produto"));
    form.stretch();

    // The handlers write to edtTerceiro and btnProcura_Terceiro, so both widgets must exist before
    // these hooks are set and the dataset is opened below.
    cdsPT_Entrada_Saida_Item.afterInsert = [this](vx::ClientDataSet &) { cdsPT_Entrada_Saida_ItemAfterInsert(); };
    cdsPT_Entrada_Saida_Item.afterScroll = [this](vx::ClientDataSet &) { cdsPT_Entrada_Saida_ItemAfterScroll(); };
    resize(760, 420);
    Abrir_Cadastro(QStringLiteral("SPT"), QStringLiteral("dspPT_Entrada_Saida_Item"),
                   QStringLiteral("Select * From PT_Entrada_Saida_Item") + kItemPortariaSemLista);
}

// The order matters: the entry and direction are taken first, because the lookup lists, the
// required flags and the row query all depend on them.
void TfrmPT_Entrada_Saida_Item::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    vx::takeProperty(this, "ID_PT_Entrada_Saida", ID_PT_Entrada_Saida);
    // Without the property the member keeps the value the caller gave it directly. Trimming
    // matters because a padded "E " would fail the comparison below and be treated as outgoing.
    if (const QVariant v = vx::takeProperty(this, "Tipo_Entrada_Saida"); v.isValid())
        Tipo_Entrada_Saida = v.toString().trimmed();
    const bool entrada = Tipo_Entrada_Saida == QLatin1String("E");
    if (entrada) {
        // Only available incoming operations of the current company are offered. The trim drops
        // padding from the code, so '1101  ' with 'Compra' reads "1101 - Compra". For an outgoing
        // entry neither list is read here.
        Reabrir_Tabela(cdsPG_Entrada_Saida,
                       QStringLiteral("Select ID_Entrada_Saida, LTrim(RTrim(Identificador_CFOP)) + ' - ' + Descricao_Entrada_Saida As Descricao"
                                      " From PG_Entrada_Saida Where ID_Empresa = %1 and Tipo_Entrada_Saida = 'E'"
                                      " and Entrada_Saida_Disponivel = 'S' Order By Identificador_CFOP")
                           .arg(vx::sqlNumber(frmMain->Empresa_Atual)));
        Reabrir_Tabela(cdsCE_SubGrupo_Produto, QStringLiteral("Select * From CE_SubGrupo_Produto Order By Descricao_SubGrupo_Produto"));
    }
    // The caption is a separate widget and has to be hidden along with its lookup; a lookup
    // without one is simply skipped.
    for (QWidget *w : {static_cast<QWidget *>(dblkpID_Entrada_Saida), static_cast<QWidget *>(dblkpID_SubGrupo_Produto)}) {
        w->setVisible(entrada);
        if (QWidget *rotulo = vx::captionLabel(w))
            rotulo->setVisible(entrada);
    }
    // Required follows visibility. If it stayed on for outgoing rows, the dataset would demand
    // values for which the window shows no control.
    for (const char *campo : {"ID_Entrada_Saida", "ID_SubGrupo_Produto"})
        cdsPT_Entrada_Saida_Item.fieldByName(QString::fromLatin1(campo))->setRequired(entrada);
    Sentenca_SQL_Padrao = QStringLiteral("Select * From PT_Entrada_Saida_Item Where ID_PT_Entrada_Saida = %1 and Tipo_Entrada_Saida = %2"
                                         " Order By ID_PT_Entrada_Saida_Item")
                              .arg(vx::sqlNumber(ID_PT_Entrada_Saida), vx::sqlText(Tipo_Entrada_Saida));
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    Reabrir_Tabela(cdsPT_Entrada_Saida_Item, Sentenca_SQL_Atual);
    // Called directly so that the issuer box and the search button match the reopened rows,
    // whatever events the reopening raised.
    cdsPT_Entrada_Saida_ItemAfterScroll();
}

// Fills the three columns that identify the row (entry, direction, item number) plus the company.
// The unit is only a starting value and can be overwritten in its edit.
void TfrmPT_Entrada_Saida_Item::cdsPT_Entrada_Saida_ItemAfterInsert()
{
    vx::ClientDataSet &ds = cdsPT_Entrada_Saida_Item;
    ds.fieldByName(QStringLiteral("ID_PT_Entrada_Saida"))->setAsInteger(ID_PT_Entrada_Saida);
    ds.fieldByName(QStringLiteral("Tipo_Entrada_Saida"))->setAsString(Tipo_Entrada_Saida);
    ds.fieldByName(QStringLiteral("ID_PT_Entrada_Saida_Item"))->setAsInteger(Retorna_Proximo_Item_PT_Entrada_Saida_Item());
    ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    ds.fieldByName(QStringLiteral("Unidade_NF"))->setAsString(QStringLiteral("TON"));
}

// Runs on scrolling and is also called by the button handlers, since starting or cancelling an
// edit changes what must be shown without moving to another row.
void TfrmPT_Entrada_Saida_Item::cdsPT_Entrada_Saida_ItemAfterScroll()
{
    btnProcura_Terceiro->setEnabled(Editando());
    const vx::ClientDataSet &ds = cdsPT_Entrada_Saida_Item;
    // Zero stands for no third party. The field is read only from an active dataset that has a
    // row, so a new or empty one clears the box.
    const qint64 terceiro = ds.active() && !ds.isEmpty() ? ds.fieldByName(QStringLiteral("ID_Terceiro"))->asInteger() : 0;
    edtTerceiro->setText(terceiro > 0 ? Select_Generico_Valor_Geral(QStringLiteral("Select Razao_Social From PG_Terceiro Where ID_Terceiro = ")
                                                                    + vx::sqlNumber(terceiro))
                                            .trimmed()
                                      : QString());
}

// Takes the highest number of this entry and direction plus one: with items 1, 2 and 5 the next is
// 6, so gaps are not filled. When there is no row yet, the result does not parse as a number,
// falls back to 0 and gives 1. Incoming and outgoing rows are numbered apart.
int TfrmPT_Entrada_Saida_Item::Retorna_Proximo_Item_PT_Entrada_Saida_Item() const
{
    const QString maior = Select_Generico_Valor_Geral(
        QStringLiteral("Select Max(ID_PT_Entrada_Saida_Item) From PT_Entrada_Saida_Item Where ID_PT_Entrada_Saida = %1"
                       " and Tipo_Entrada_Saida = %2")
            .arg(vx::sqlNumber(ID_PT_Entrada_Saida), vx::sqlText(Tipo_Entrada_Saida)));
    return int(vx::strToIntDef(maior.trimmed(), 0)) + 1;
}

void TfrmPT_Entrada_Saida_Item::btnProcura_TerceiroClick()
{
    if (!Editando())
        return;
    qint64 escolhido = 0;
    QString razao;
    // The variables are captured by reference and read right after this call, so the code depends
    // on the result callback having run before open returns.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), this, [](QWidget &j) { j.setProperty("Obrigatorio_Filtro_Por_CNPJ", true); },
        [&](QWidget &j) {
            escolhido = j.property("ID_Terceiro_Selecionado").toLongLong();
            razao = j.property("Razao_Social_Terceiro_Selecionado").toString();
        });
    // No choice was made, so the row and the box keep what they had.
    if (escolhido <= 0)
        return;
    vx::ClientDataSet &ds = cdsPT_Entrada_Saida_Item;
    // A browsing row has to enter edit before its field can be set; one being inserted or edited
    // keeps its state.
    if (ds.state() == vx::DataSetState::Browse)
        ds.edit();
    ds.fieldByName(QStringLiteral("ID_Terceiro"))->setAsInteger(escolhido);
    // Setting the field does not scroll the dataset, so the box is updated here with the name the
    // search window already returned.
    edtTerceiro->setText(razao);
}

// Looks at the current row, so callers test for an empty dataset first. The row's own direction
// picks the table: receipts for "E", issued invoices otherwise, matched by entry, invoice number
// and third party. Rows in status 3 (receipts) or 5 and 8 (invoices) do not count as a link. A
// Null status is read as 0 and therefore does count.
bool TfrmPT_Entrada_Saida_Item::Item_Vinculado() const
{
    const vx::ClientDataSet &ds = cdsPT_Entrada_Saida_Item;
    const auto valor = [&](const char *campo) { return vx::sqlNumber(ds.fieldByName(QString::fromLatin1(campo))->asInteger()); };
    const bool entrada = ds.fieldByName(QStringLiteral("Tipo_Entrada_Saida"))->asString().trimmed() == QLatin1String("E");
    const QString sql = entrada ? QStringLiteral("Select Count(*) From CO_Recebimento Where ID_PT_Entrada_Saida = %1 and Nota_Fiscal_Receb = %2"
                                                 " and ID_Terceiro = %3 and IsNull(ID_Status_Recebimento, 0) <> 3")
                                : QStringLiteral("Select Count(*) From FA_Nota_Fiscal Where ID_PT_Entrada_Saida = %1 and ID_Nota_Fiscal = %2"
                                                 " and ID_Terceiro = %3 and IsNull(ID_Status_Faturamento, 0) not in (5, 8)");
    return vx::strToIntDef(Select_Generico_Valor_Geral(sql.arg(valor("ID_PT_Entrada_Saida"), valor("Numero_NF"), valor("ID_Terceiro")))
                               .trimmed(),
                           0)
           > 0;
}

void TfrmPT_Entrada_Saida_Item::btnIncluirClick()
{
    TfrmPadraoCadastro::btnIncluirClick();
    // The inherited handler has changed the editing state by now, and the search button must
    // follow it.
    cdsPT_Entrada_Saida_ItemAfterScroll();
}

void TfrmPT_Entrada_Saida_Item::btnAlterarClick()
{
    if (cdsPT_Entrada_Saida_Item.isEmpty())
        return;
    // Tested before the inherited handler runs, so a linked row does not enter editing through
    // this button.
    if (Item_Vinculado()) {
        vx::information(QStringLiteral("Não é possível Alterar, pois o Item está Associado à um Recebimento ou Faturamento!!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    cdsPT_Entrada_Saida_ItemAfterScroll();
}

void TfrmPT_Entrada_Saida_Item::btnExcluirClick()
{
    // Cleared first so that both early returns leave it false, meaning that nothing was deleted.
    Atualizacao_OK = false;
    if (cdsPT_Entrada_Saida_Item.isEmpty())
        return;
    if (Item_Vinculado()) {
        vx::information(QStringLiteral("Não é possível Excluir, pois o Item está Associado à um Recebimento ou Faturamento!!"));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
    cdsPT_Entrada_Saida_ItemAfterScroll();
}

// Runs in three steps: write the current control, ask about a repeated invoice, then let the
// inherited handler save. Leaving at either of the first two keeps Atualizacao_OK false.
void TfrmPT_Entrada_Saida_Item::btnconfirmarClick()
{
    Atualizacao_OK = false;
    if (!Gravar_Controle_Atual())
        return;
    const vx::ClientDataSet &ds = cdsPT_Entrada_Saida_Item;
    // Reads Null as 0, so a row lacking the third party or the number skips the duplicate search
    // and goes on to the inherited handler.
    const auto inteiro = [&](const char *campo) {
        const vx::Field *f = ds.fieldByName(QString::fromLatin1(campo));
        return f->isNull() ? 0 : f->asInteger();
    };
    // The search covers other gate entries too. Confirming item 2 of entry 10 again leaves that
    // row out by its key, while the same invoice on item 1 of entry 7 is counted and raises the
    // question.
    if (inteiro("ID_Terceiro") > 0 && inteiro("Numero_NF") > 0) {
        // The row itself does not count: confirming it again is no second registration.
        QString sql = QStringLiteral("Select Count(*) From PT_Entrada_Saida_Item Where ID_Terceiro = %1 and Tipo_Entrada_Saida = %2"
                                     " and Numero_NF = %3 and not (ID_PT_Entrada_Saida = %4 and Tipo_Entrada_Saida = %2"
                                     " and ID_PT_Entrada_Saida_Item = %5)")
                          .arg(vx::sqlNumber(inteiro("ID_Terceiro")), vx::sqlText(Tipo_Entrada_Saida), vx::sqlNumber(inteiro("Numero_NF")),
                               vx::sqlNumber(inteiro("ID_PT_Entrada_Saida")), vx::sqlNumber(inteiro("ID_PT_Entrada_Saida_Item")));
        // The series narrows the search only when filled in; without it, the same number in any
        // series counts as a repetition.
        const QString serie = ds.fieldByName(QStringLiteral("Serie_NF"))->asString().trimmed();
        if (!serie.isEmpty())
            sql += QStringLiteral(" and Serie_NF = ") + vx::sqlText(serie);
        if (vx::strToIntDef(Select_Generico_Valor_Geral(sql).trimmed(), 0) > 0
            && !vx::confirm(QStringLiteral("Nota Fiscal já Cadastrada na Portaria. Deseja Cadastra-la Novamente?")))
            return;
    }
    TfrmPadraoCadastro::btnconfirmarClick();
    cdsPT_Entrada_Saida_ItemAfterScroll();
}

void TfrmPT_Entrada_Saida_Item::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Without this the box would go on showing a third party picked during the edit just
    // cancelled.
    cdsPT_Entrada_Saida_ItemAfterScroll();
}

// Lets other windows open this one through the registry by its name, without including its header.
void registerWindows_UfrmPT_Entrada_Saida_Item()
{
    vx::registerWindow<TfrmPT_Entrada_Saida_Item>(QStringLiteral("TfrmPT_Entrada_Saida_Item"));
}
