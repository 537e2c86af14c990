/*
 * Lets the user maintain the items of one invoice request. The opener hands over the request, its
 * operation and the select as window properties; FormShow reads them, loads the request's flags
 * and opens the list. From then on a record change runs Atualizar_Item, which refreshes the
 * looked-up names, the linked receipt and the totals. The search buttons write product, lot or
 * asset into the record being edited and fetch rates from the server. Confirming runs a chain of
 * checks in a fixed order, each of which stops the save, before the base class posts and the list
 * is reloaded.
 */
#include "client/invoicing/UfrmFA_Solicitacao_NF_Item.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Rotinas_Texto.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/Verificacoes.h"
#include "client/shell/XML_Comandos.h"
#include "client/stock/Produto.h"

#include "platform/format/DecimalFormat.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QGroupBox>
#include <QDomElement>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

using FT = vx::FieldType;

// Compared with the country of the request's third party in FormShow: a request whose third party
// has another country counts as export or import, which opens the other-expenses edit.
constexpr int kSNFI_Brasil = 55;
constexpr int kSNFI_Empresa_Sem_Flag_Imobilizado = 2; // its items skip the fixed-asset flag check
// Lots in this warehouse are left out of the sub-product balance that
// Retornar_Saldo_SubProduto_Solicitacao adds up.
constexpr int kSNFI_Almoxarifado_Fora_Saldo_SubProduto = 2;
// The warehouses whose lots an invoice request may ship.
constexpr int kSNFI_Almoxarifados_Aceitos[] = {1, 3, 4, 8, 9, 10};

// Shared by the refusals of include and edit; delete has its own wording.
const QString kSNFI_Nao_Alterar = QStringLiteral("Essa solicitação não pode ser alterada.");

// Declares the dataset's fields in one table: name, caption, type, size, decimals and flags. The
// hidden ones are codes the user never types: the window shows their names in separate read-only
// edits, filled by Atualizar_Campos. A field read through Campo, Inteiro, Decimal or Texto must
// carry exactly the name given here.
const vx::FieldRow kSNFI_Campos[] = {
    {"ID_Solicitacao_NF", "Nº Solicitação", FT::Integer},
    {"ID_Solicitacao_NF_Item", "Item", FT::Integer},
    {"ID_Empresa", "Empresa", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Produto", "Produto", FT::Integer, 0, 0, vx::Hidden},
    {"Serie_Lote", "Série", FT::String, 1, 0, vx::Hidden},
    {"ID_Lote", "Lote", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Almoxarifado", "Almoxarifado", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Terceiro", "Terceiro", FT::Integer, 0, 0, vx::Hidden},
    {"Descricao_Item_SolNF", "Descrição do Item da N.F.", FT::String, 60},
    {"Codigo_Unidade", "Unidade", FT::String, 3, 0, vx::Hidden},
    {"Quantidade_Item_SolNF", "Quantidade", FT::BCD, 18, 3},
    {"Quantidade_Bruta_Item_SolNF", "Quantidade Bruta", FT::BCD, 18, 3},
    {"Quantidade_Pecas_Item_SolNF", "Quantidade PCS", FT::Integer},
    {"Preco_Unitario_Item_SolNF", "Preço Unitário", FT::BCD, 18, 5},
    {"Aliquota_ICMS_SolNF", "% ICMS", FT::BCD, 6, 2},
    {"Reducao_ICMS_SolNF", "% Redução ICMS", FT::BCD, 6, 2},
    {"Aliquota_IPI_SolNF", "% IPI", FT::BCD, 6, 2},
    {"ID_Pedido_Venda", "Pedido de Venda", FT::Integer, 0, 0, vx::ReadOnly},
    {"ID_Pedido_Venda_Item", "Item PV", FT::Integer, 0, 0, vx::ReadOnly},
    {"Data_Entrega_Item_PV", "Data de Entrega", FT::DateTime, 0, 0, vx::ReadOnly},
    {"Outras_Despesas_Acessorias", "Outras Despesas Acessórias", FT::BCD, 18, 2},
    {"ID_Ativo_Fixo", "Ativo Fixo", FT::Integer, 0, 0, vx::Hidden},
    {"ID_Recebimento", "Nº AR", FT::Integer},
    {"ID_Recebimento_Item", "Item AR", FT::Integer},
};

// The entry operations a receipt may have for the exit operation that returns it; an exit
// operation not listed accepts any receipt.
struct SNFICompatibilidade {
    // Both arrays have two places and many rules fill just one. Aggregate initialization leaves
    // the other a null pointer, so a loop over them has to test the pointer before building a
    // string from it.
    const char *saidas[2];
    const char *entradas[2];
};
// Verificar_CFOP_Recebimento_Incompativel takes the first rule whose exit matches, so an exit code
// should stand in one rule only. The exit codes here are the same seventeen as in
// kSNFI_Exige_Recebimento; keep the two in step. A code added only here would not get its receipt
// checked, and one added only there would accept a receipt of whatever operation.
const SNFICompatibilidade kSNFI_CFOP_Recebimento[] = {
    {{"201"}, {"101", "122"}}, {{"202"}, {"102"}}, {{"503"}, {"501"}}, {{"553"}, {"551"}},
    {{"555"}, {"555"}},        {{"556"}, {"556"}}, {{"413"}, {"407"}}, {{"903"}, {"901", "924"}},
    {{"124", "902"}, {"901"}}, {{"125", "925"}, {"924"}}, {{"909"}, {"908"}}, {{"914"}, {"914"}},
    {{"916"}, {"915"}},        {{"921"}, {"920"}}, {{"913"}, {"912"}},
};

// Each entry is read by Operacao_Entre as three digits and a direction letter, so "201 S" means
// code 201, exit. Keep that shape: the first three characters and the last one are all that is
// used.
const std::initializer_list<const char *> kSNFI_Exige_Recebimento = {"201 S", "202 S", "503 S", "553 S", "555 S", "556 S", "413 S", "902 S", "925 S",
                                                                     "903 S", "124 S", "125 S", "909 S", "914 S", "916 S", "921 S", "913 S"};
// Exits that need a fixed asset on the item and accept a quantity of at most 1. Both rules are
// enforced when the item is confirmed.
const std::initializer_list<const char *> kSNFI_Ativo_Fixo = {"551 S", "553 S", "552 S", "554 S"};

// Builds an edit that is tied to no dataset field. Its text is set by code, so it has to be
// refreshed whenever the code it describes changes, or it goes on showing the previous record's
// name.
QLineEdit *snfiDisplay(vx::FormBuilder &linha, const QString &legenda, const char *nome, int largura)
{
    auto *e = linha.field<QLineEdit>(legenda, QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setMinimumWidth(largura);
    return e;
}

// Builds a numeric display for a computed or looked-up amount. It shows two decimals by default; a
// caller that needs more, as the net unit value does with five, sets its own format afterwards.
vx::DBCalcEdit *snfiCalculado(vx::FormBuilder &linha, const QString &legenda, const char *nome)
{
    auto *e = linha.field<vx::DBCalcEdit>(legenda, QString::fromLatin1(nome));
    e->setReadOnly(true);
    e->setDisplayFormat(QStringLiteral("#,##0.00"));
    return e;
}

// The caption is just three dots, so the purpose is given as accessible name and tooltip. The
// action is moved into the button and runs on each click, which is why the callers capture only
// the window itself.
QPushButton *snfiProcura(vx::FormBuilder &linha, const char *nome, const QString &dica, std::function<void()> acao)
{
    auto *b = linha.button(QString::fromLatin1(nome), QStringLiteral("..."), std::move(acao));
    b->setAccessibleName(dica);
    b->setToolTip(dica);
    b->setFixedWidth(28);
    return b;
}

// Turns server text into a number; blank or malformed text becomes zero instead of an error. In
// the stock and receipt checks zero therefore means nothing available or nothing received, and a
// quantity above zero is refused.
vx::Decimal snfiDecimal(const QString &texto)
{
    return vx::strToDecimalDef(texto.trimmed(), vx::Decimal());
}

} // namespace

// Builds the window in an order that matters: fields are declared first because the edits bind to
// them, the group boxes are looked up once they exist, the events are attached, and the dataset is
// opened last so that its events find every widget in place.
TfrmFA_Solicitacao_NF_Item::TfrmFA_Solicitacao_NF_Item(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmFA_Solicitacao_NF_Item"));
    setWindowTitle(QStringLiteral("Cadastro de Itens de Solicitações de Nota Fiscal"));
    Atalhos_Somente_Habilitados = true;

    auto form = Formulario(cdsFA_Solicitacao_NF_Item);
    const QHash<QString, vx::Field *> campos = vx::declareFieldRows(cdsFA_Solicitacao_NF_Item, kSNFI_Campos, vx::groupedDecimalFormat);
    // Looks a field up by name among those just declared. A name missing from kSNFI_Campos yields
    // a null pointer, which the calls below use without a test, so a misspelt name fails as soon
    // as the window is built.
    const auto c = [&campos](const char *nome) { return campos.value(QString::fromLatin1(nome)); };
    // These formats replace the ones given at declaration, so they must stay after
    // declareFieldRows.
    c("Quantidade_Item_SolNF")->setDisplayFormat(QStringLiteral("#,##0.000"));
    c("Quantidade_Bruta_Item_SolNF")->setDisplayFormat(QStringLiteral("#,##0.000"));
    c("Preco_Unitario_Item_SolNF")->setDisplayFormat(QStringLiteral("#,##0.00000"));
    c("Data_Entrega_Item_PV")->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));

    auto l1 = form.row();
    // The key is the window's to give (onNewRecord): shown, never typed.
    l1.edit(c("ID_Solicitacao_NF_Item"))->setReadOnly(true);
    edtProduto = snfiDisplay(l1.layout(), QStringLiteral("Produto"), "edtProduto", 300);
    btnProcura_Produto = snfiProcura(l1.layout(), "btnProcura_Produto", QStringLiteral("Procurar Produto"), [this] { btnProcura_ProdutoClick(); });
    l1.stretch();
    auto l2 = form.row();
    l2.edit(c("Descricao_Item_SolNF"))->setMinimumWidth(420);
    l2.edit(c("ID_Solicitacao_NF"))->setReadOnly(true);
    l2.stretch();
    auto l3 = form.row();
    l3.edit(c("ID_Pedido_Venda"));
    l3.edit(c("ID_Pedido_Venda_Item"));
    l3.edit(c("Data_Entrega_Item_PV"));
    edtAtivo_Fixo = snfiDisplay(l3.layout(), QStringLiteral("Ativo Fixo"), "edtAtivo_Fixo", 120);
    btnProcura_Ativo_Fixo = snfiProcura(l3.layout(), "btnProcura_Ativo_Fixo", QStringLiteral("Procurar Ativo Fixo"),
                                        [this] { btnProcura_Ativo_FixoClick(); });
    l3.stretch();

    auto lote = form.group(QStringLiteral("gbLote"), QStringLiteral("Lote"));
    auto o1 = lote.row();
    edtDescricao_Lote = snfiDisplay(o1.layout(), QStringLiteral("Descrição do Lote"), "edtDescricao_Lote", 260);
    edtNumero_Lote = snfiDisplay(o1.layout(), QStringLiteral("Lote"), "edtNumero_Lote", 70);
    btnProcura_Lote = snfiProcura(o1.layout(), "btnProcura_Lote", QStringLiteral("Procurar Lote"), [this] { btnProcura_LoteClick(); });
    edtAlmoxarifado = snfiDisplay(o1.layout(), QStringLiteral("Almoxarifado"), "edtAlmoxarifado", 140);
    edtTerceiro = snfiDisplay(o1.layout(), QStringLiteral("Terceiro"), "edtTerceiro", 140);
    o1.stretch();

    auto detalhes = form.group(QStringLiteral("gbDetalhes_Item"), QStringLiteral("Detalhes do Item"));
    auto d1 = detalhes.row();
    dbcalcQuantidade = d1.calc(c("Quantidade_Item_SolNF"));
    lblUnidade = d1.layout().label(QStringLiteral("lblUnidade"), QString());
    dbcalcQuantidade_Bruta = d1.calc(c("Quantidade_Bruta_Item_SolNF"));
    dbedtQuantidade_Pecas = d1.edit(c("Quantidade_Pecas_Item_SolNF"));
    dbcalcPreco_Unitario = d1.calc(c("Preco_Unitario_Item_SolNF"));
    calcValor_Total = snfiCalculado(d1.layout(), QStringLiteral("Total do Item"), "calcValor_Total");
    d1.stretch();
    auto d2 = detalhes.row();
    d2.calc(c("Aliquota_IPI_SolNF"));
    d2.calc(c("Aliquota_ICMS_SolNF"));
    dbcalcReducao_ICMS = d2.calc(c("Reducao_ICMS_SolNF"));
    calcValor_ICMS = snfiCalculado(d2.layout(), QStringLiteral("Valor ICMS"), "calcValor_ICMS");
    calcValor_IPI = snfiCalculado(d2.layout(), QStringLiteral("Valor IPI"), "calcValor_IPI");
    dbcalcOutras_Despesas = d2.calc(c("Outras_Despesas_Acessorias"));
    d2.stretch();

    auto recebimento = form.group(QStringLiteral("gbRecebimento"), QStringLiteral("Recebimento Item Vinculado"));
    auto r1 = recebimento.row();
    dbedtRecebimento = r1.edit(c("ID_Recebimento"));
    dbedtRecebimento_Item = r1.edit(c("ID_Recebimento_Item"));
    btnCarregar_Recebimento = snfiProcura(r1.layout(), "btnCarregar_Recebimento", QStringLiteral("Carregar Recebimento"),
                                          [this] { btnCarregar_RecebimentoClick(); });
    edtFornecedor = snfiDisplay(r1.layout(), QStringLiteral("Fornecedor"), "edtFornecedor", 180);
    r1.stretch();
    auto r2 = recebimento.row();
    edtNota_Fiscal = snfiDisplay(r2.layout(), QStringLiteral("Nota Fiscal"), "edtNota_Fiscal", 90);
    edtData_Nota_Fiscal = snfiDisplay(r2.layout(), QStringLiteral("Data NF"), "edtData_Nota_Fiscal", 80);
    calcValor_Total_Recebimento = snfiCalculado(r2.layout(), QStringLiteral("Valor Total NF"), "calcValor_Total_Recebimento");
    calcValor_Unitario_Liquido = snfiCalculado(r2.layout(), QStringLiteral("Valor Unitário Líquido"), "calcValor_Unitario_Liquido");
    calcValor_Unitario_Liquido->setDisplayFormat(QStringLiteral("#,##0.00000"));
    btnDetalhes_Nota_Aquisicao = r2.layout().button(QStringLiteral("btnDetalhes_Nota_Aquisicao"), QStringLiteral("Detalhes da Nota de Aquisição"),
                                                    [this] { btnDetalhes_Nota_AquisicaoClick(); });
    r2.stretch();
    form.stretch();
    // The form builder hands back a builder and not the box itself, so the boxes are fetched by
    // the object names given above. A renamed group must be renamed here too: Exibir_Grupo_Lote
    // uses gbLote without a null test.
    gbLote = findChild<QGroupBox *>(QStringLiteral("gbLote"));
    gbDetalhes_Item = findChild<QGroupBox *>(QStringLiteral("gbDetalhes_Item"));
    gbRecebimento = findChild<QGroupBox *>(QStringLiteral("gbRecebimento"));

    // The list is fixed by the select the opener passes, so filtering is not offered here.
    btnFiltrar->setVisible(false);

    // Values recomputed as the user leaves a rate, the price or the other expenses.
    for (const char *nome : {"Preco_Unitario_Item_SolNF", "Aliquota_ICMS_SolNF", "Reducao_ICMS_SolNF", "Aliquota_IPI_SolNF",
                             "Outras_Despesas_Acessorias", "Quantidade_Item_SolNF", "Quantidade_Pecas_Item_SolNF"})
        c(nome)->onChange = [this](vx::Field &) { Calcular_Valores_Item(); };
    // Fills the key of a new item before the user sees it. Company and request come from the main
    // window and the opener; the item number is worked out from the rows already saved.
    cdsFA_Solicitacao_NF_Item.onNewRecord = [this](vx::ClientDataSet &) {
        Campo("ID_Empresa")->setAsInteger(frmMain->Empresa_Atual);
        Campo("ID_Solicitacao_NF")->setAsInteger(ID_Solicitacao_NF);
        // The next number is the highest saved one plus one, within this company and request. With
        // items 1, 2 and 5 the new one is 6, as gaps are not refilled; with no items IsNull gives
        // 1, and a reply that is not a number gives 1 as well.
        Campo("ID_Solicitacao_NF_Item")
            ->setAsInteger(vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(max(ID_Solicitacao_NF_Item) + 1, 1)  From FA_Solicitacao_NF_Item"
                                                                                    "  Where ID_Empresa = ")
                                                                     + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("   and ID_Solicitacao_NF = ")
                                                                     + vx::sqlNumber(ID_Solicitacao_NF))
                                               .trimmed(),
                                           1));
        // A complementary invoice carries no quantities, and confirming refuses the item if one is
        // above zero. Starting both at zero lets the user save after choosing just the product.
        if (Complementar()) {
            Campo("Quantidade_Item_SolNF")->setAsDecimal(vx::Decimal());
            Campo("Quantidade_Bruta_Item_SolNF")->setAsDecimal(vx::Decimal());
        }
    };
    // Moving between items leaves the unbound edits and the totals on the old record, so each
    // scroll refreshes them.
    cdsFA_Solicitacao_NF_Item.afterScroll = [this](vx::ClientDataSet &) { Atualizar_Item(); };

    // Opens the dataset with its structure but without the request's items: numbering starts at 1,
    // so item 0 matches none that this window numbered. The real select arrives with the opener's
    // properties in FormShow.
    Abrir_Cadastro(QStringLiteral("SFA"), QStringLiteral("dspFA_Solicitacao_NF_Item"),
                   QStringLiteral("Select *  From FA_Solicitacao_NF_Item  Where ID_Solicitacao_NF_Item = 0"));
}

// ---- Showing ----

void TfrmFA_Solicitacao_NF_Item::FormShow()
{
    // Copies one property from the opener into a member. A property that was not set is invalid
    // and leaves the member at its present value. The decay removes the reference from the
    // parameter's type, so that the variant is converted to the member's own type. These reads
    // must come before the queries below, which depend on the request's number.
    const auto ler = [this](const char *nome, auto &destino) {
        if (const QVariant v = vx::takeProperty(this, nome); v.isValid())
            destino = v.value<std::decay_t<decltype(destino)>>();
    };
    ler("SQL_FA_Solicitacao_NF_Item", SQL_FA_Solicitacao_NF_Item);
    ler("ID_Solicitacao_NF", ID_Solicitacao_NF);
    ler("ID_Solicitacao_NF_Item", ID_Solicitacao_NF_Item);
    ler("ID_Terceiro", ID_Terceiro);
    ler("ID_Entrada_Saida", ID_Entrada_Saida);
    ler("NF_de_Entrada", NF_de_Entrada);
    ler("Serao_Permitidas_Alteracoes", Serao_Permitidas_Alteracoes);
    TfrmPadraoCadastro::FormShow();
    const QString solicitacao = vx::sqlNumber(ID_Solicitacao_NF);
    // 1-2.
    Operacao_de_Exportacao_ou_Importacao =
        vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select Count(*) as Contador  From FA_Solicitacao_NF A, PG_Terceiro B"
                                                                 "  Where B.ID_Terceiro = A.ID_Terceiro    and A.ID_Solicitacao_NF = ")
                                                  + solicitacao + QStringLiteral("   and B.ID_Pais <> ") + vx::sqlNumber(kSNFI_Brasil))
                            .trimmed(),
                        0)
        > 0;
    // A missing row or a null column gives 0. The destination is sent with the request for tax
    // rates, and it also decides whether the rates are forced to zero and how the ICMS base is
    // formed.
    ID_Destino_Venda = int(vx::strToIntDef(
        Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(ID_Destino_Venda,0)  From FA_Solicitacao_NF  Where ID_Solicitacao_NF = ") + solicitacao).trimmed(),
        0));
    // Reads one yes/no column of the request; only the letter S counts as yes, so null, blank or a
    // missing row is no. The column name goes straight into the statement, so pass literal names
    // only, as the calls below do.
    const auto sim = [&solicitacao](const char *coluna) {
        return Select_Generico_Valor_SFA(QStringLiteral("Select %1  From FA_Solicitacao_NF  Where ID_Solicitacao_NF = ").arg(QLatin1String(coluna)) + solicitacao)
                   .trimmed()
               == QLatin1String("S");
    };
    NF_Complementar_de_ICMS = sim("NF_Complementar_de_ICMS");
    NF_Complementar_de_IPI = sim("NF_Complementar_de_IPI");
    NF_Complementar_de_Frete_Pago_por_ST = sim("NF_Frete_Substituicao_Tributaria");
    // 3-5.
    Sentenca_SQL_Padrao = SQL_FA_Solicitacao_NF_Item;
    // Recarregar_Itens opens whatever select is held here, so it has to be assigned before that
    // call. The same select is used again for the reload after a save.
    Sentenca_SQL_Atual = Sentenca_SQL_Padrao;
    // Comes after the request's flags have been read, because the refresh it triggers already
    // needs the destination and the export flag. It asks for the item the opener named, not for
    // the last one.
    Recarregar_Itens(false, ID_Solicitacao_NF_Item);
    // Set once per opening, since whether the invoice is complementary belongs to the request and
    // is the same for each of its items.
    const bool exigidas = !Complementar();
    Campo("Quantidade_Item_SolNF")->setRequired(exigidas);
    Campo("Quantidade_Bruta_Item_SolNF")->setRequired(exigidas);
}

// Reopens the list and puts the cursor where the user expects it: on the last row after an insert,
// otherwise on the row with the given item number. An empty list is not searched.
void TfrmFA_Solicitacao_NF_Item::Recarregar_Itens(bool Ultimo, qint64 Item)
{
    Reabrir_Tabela(cdsFA_Solicitacao_NF_Item, Sentenca_SQL_Atual);
    if (Ultimo)
        cdsFA_Solicitacao_NF_Item.last();
    else if (!cdsFA_Solicitacao_NF_Item.isEmpty())
        cdsFA_Solicitacao_NF_Item.locate(QStringLiteral("ID_Solicitacao_NF;ID_Solicitacao_NF_Item"), {vx::Value(qint64(ID_Solicitacao_NF)), vx::Value(Item)});
    // Called explicitly so that the names, buttons and totals are refreshed even when the list
    // came back empty or the cursor did not move.
    Atualizar_Item();
}

// ---- Include, edit, delete ----

void TfrmFA_Solicitacao_NF_Item::btnIncluirClick()
{
    // The opener decides whether the request may still change; include, delete and edit each test
    // this before the base class touches the dataset.
    if (!Serao_Permitidas_Alteracoes) {
        vx::information(kSNFI_Nao_Alterar);
        return;
    }
    TfrmPadraoCadastro::btnIncluirClick();
    // Refreshes after the base class has started the new record, because the search buttons are
    // enabled according to the editing state.
    Atualizar_Item();
}

void TfrmFA_Solicitacao_NF_Item::btnExcluirClick()
{
    if (!Serao_Permitidas_Alteracoes) {
        vx::information(QStringLiteral("Essa solicitação não pode ser excluída."));
        return;
    }
    TfrmPadraoCadastro::btnExcluirClick();
}

void TfrmFA_Solicitacao_NF_Item::btnAlterarClick()
{
    if (!Serao_Permitidas_Alteracoes) {
        vx::information(kSNFI_Nao_Alterar);
        return;
    }
    // An item with a lot cannot be edited in place: the user has to delete it and include it
    // again. The test needs both series and number, so an item with only one of them can be
    // edited.
    if (Possui_Lote()) {
        vx::information(QStringLiteral("Sempre que o item possuir um lote é necessário excluir este item e inseri-lo novamente!"));
        return;
    }
    // A request that carries the number of a re-entry invoice is closed to edits. Null, no row or
    // text that is not a number counts as 0 and lets the edit go on.
    if (vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(NF_Reentrada_ID_Nota_Fiscal, 0) as NF_Reentrada_ID_Nota_Fiscal"
                                                                 "  From FA_Solicitacao_NF  Where ID_Solicitacao_NF = ")
                                                  + vx::sqlNumber(ID_Solicitacao_NF))
                            .trimmed(),
                        0)
        > 0) {
        vx::information(QStringLiteral("Não podem ser efetuadas alterações nas Solicitação de Nota Fiscal de Reentrada!!!"));
        return;
    }
    TfrmPadraoCadastro::btnAlterarClick();
    // Must follow the base call: it enables the search buttons for editing, and it clears a piece
    // count that the unit does not allow, which happens only in the edit state.
    Atualizar_Item();
}

void TfrmFA_Solicitacao_NF_Item::btnCancelarClick()
{
    TfrmPadraoCadastro::btnCancelarClick();
    // Cancelling brings the stored values back, but the unbound edits and totals still show the
    // abandoned ones until this refresh.
    Atualizar_Item();
}

// ---- Record change ----

void TfrmFA_Solicitacao_NF_Item::Atualizar_Item()
{
    // Brings everything outside the bound fields in line with the current record. Names and locks
    // come first and totals after the receipt data; the buttons follow the editing state, so this
    // has to run after include, edit and cancel as well as after a scroll.
    Atualizar_Campos();
    // Only exits link a receipt. When the operation asks for one, the linked receipt is read and
    // checked again on each refresh. While merely browsing, a mismatch shows a message but leaves
    // the stored link as it is, since Limpar_Recebimento acts only during editing.
    const bool recebimento = Verificar_Operacao_Exige_Recebimento() && !Entrada();
    btnCarregar_Recebimento->setEnabled(recebimento);
    if (recebimento)
        Carregar_Dados_Recebimento();
    // Other expenses can be typed just for a third party from another country.
    dbcalcOutras_Despesas->setEnabled(Operacao_de_Exportacao_ou_Importacao);
    Calcular_Valores_Item();
    btnProcura_Produto->setEnabled(Editando());
    btnProcura_Lote->setEnabled(Editando());
    btnProcura_Ativo_Fixo->setEnabled(Editando());
}

void TfrmFA_Solicitacao_NF_Item::Atualizar_Campos()
{
    // Collects the codes of the current record as SQL text. With no record, or with null fields,
    // Inteiro gives 0 and Texto gives an empty text, so the select below is well formed in those
    // cases too.
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString produto = vx::sqlNumber(Inteiro("ID_Produto"));
    const QString serie = vx::sqlText(Texto("Serie_Lote"));
    const QString lote = vx::sqlNumber(Inteiro("ID_Lote"));
    // Reads all names in one trip. Each column is its own subselect, so a product without a lot or
    // asset still gives a row, with the missing names null. The results are used by position, 0 to
    // 7, so a new column belongs at the end. Giving all values to a single arg call matters too:
    // they are replaced in one pass, and a percent sign inside the series is not taken for a
    // placeholder.
    const Vetor_Dinamico_Padrao linha = Select_Generico_Linha_SFA(
        QStringLiteral("Select (Select Descricao_Produto From CE_Produto Where ID_Empresa = %1 and ID_Produto = %2),"
                       " (Select Codigo_Unidade From CE_Produto Where ID_Empresa = %1 and ID_Produto = %2),"
                       " (Select Descricao_Lote From CE_Lote Where ID_Empresa = %1 and ID_Lote = %4 and Serie_Lote = %3),"
                       " RTrim(LTrim(%3)) + Right('000000' + Cast(%4 as VarChar(6)), 6),"
                       " (Select B.Controle_por_Lote From CE_Produto A Left Outer Join CE_Tipo_Produto B On B.ID_Tipo_Produto = A.ID_Tipo_Produto"
                       "   Where A.ID_Empresa = %1 and A.ID_Produto = %2),"
                       " (Select Nome_Almoxarifado From PG_Almoxarifado Where ID_Almoxarifado = %5),"
                       " (Select Nome_Fantasia From PG_Terceiro Where ID_Empresa = %1 and ID_Terceiro = %6),"
                       " (Select Identificador From AF_Ativo_Fixo Where ID_Ativo_Fixo = %7)")
            .arg(empresa, produto, serie, lote, vx::sqlNumber(Inteiro("ID_Almoxarifado")), vx::sqlNumber(Inteiro("ID_Terceiro")),
                 vx::sqlNumber(Inteiro("ID_Ativo_Fixo"))));
    edtProduto->setText(linha.value(0).trimmed());
    lblUnidade->setText(linha.value(1).trimmed());
    edtDescricao_Lote->setText(linha.value(2).trimmed());
    // The select pads the number to six digits after the series: series A with lot 123 becomes
    // '000000123', cut to its last six, giving A000123. Without a lot it would give 000000, so the
    // edit is left blank instead.
    edtNumero_Lote->setText(Inteiro("ID_Lote") > 0 ? linha.value(3).trimmed() : QString());
    edtAlmoxarifado->setText(linha.value(5).trimmed());
    edtTerceiro->setText(linha.value(6).trimmed());
    edtAtivo_Fixo->setText(linha.value(7).trimmed());
    // The lot group is shown only when the product's type is controlled by lot. A missing product
    // or type gives a blank answer and hides it.
    Exibir_Grupo_Lote(linha.value(4).trimmed().toUpper() == QLatin1String("S"));
    // 3-5.
    for (QWidget *w : {static_cast<QWidget *>(dbcalcQuantidade), static_cast<QWidget *>(dbcalcQuantidade_Bruta),
                       static_cast<QWidget *>(dbedtQuantidade_Pecas), static_cast<QWidget *>(dbcalcPreco_Unitario)})
        w->setEnabled(true);
    // For these operations the item stands for one fixed asset, so its quantities are set by the
    // asset search and locked here. The price stays open only for 551 S. The loop above enabled
    // all four edits first, so locks from the previous record do not linger.
    if (Operacao_Entre({"552 S", "551 S", "553 S", "554 S"}) || (Entrada() && Operacao_Entre({"552 E"}))) {
        dbcalcQuantidade->setEnabled(false);
        dbcalcQuantidade_Bruta->setEnabled(false);
        dbedtQuantidade_Pecas->setEnabled(false);
        dbcalcPreco_Unitario->setEnabled(Operacao_Entre({"551 S"}));
    } else if (lblUnidade->text() != QLatin1String("TON")) {
        // Pieces can be typed only for items measured in TON. The test reads the unit label, which
        // therefore has to be set earlier in this method.
        dbedtQuantidade_Pecas->setEnabled(false);
        // A leftover piece count is removed only while a saved item is being edited, so browsing
        // never changes a record. The count matters because a value above zero makes the request
        // be invoiced by pieces, as the question at confirmation warns.
        if (cdsFA_Solicitacao_NF_Item.state() == vx::DataSetState::Edit && !Campo("Quantidade_Pecas_Item_SolNF")->isNull())
            Campo("Quantidade_Pecas_Item_SolNF")->clear();
    }
}

void TfrmFA_Solicitacao_NF_Item::Exibir_Grupo_Lote(bool Exibir)
{
    // Shows or hides the lot group, records the positions of the groups below it for that case,
    // and changes only the window's height, keeping the width the user chose.
    gbLote->setVisible(Exibir);
    Topo_Detalhes_ = Exibir ? Topo_Detalhes_com_Lote : Topo_Detalhes_sem_Lote;
    Topo_Recebimento_ = Exibir ? Topo_Recebimento_com_Lote : Topo_Recebimento_sem_Lote;
    resize(width(), Exibir ? Altura_com_Lote : Altura_sem_Lote);
}

void TfrmFA_Solicitacao_NF_Item::Calcular_Valores_Item()
{
    // Without a record the totals go to zero. A new record in an otherwise empty list still counts
    // as one, which is why the editing state is tested along with emptiness.
    if (!cdsFA_Solicitacao_NF_Item.active() || (cdsFA_Solicitacao_NF_Item.isEmpty() && !cdsFA_Solicitacao_NF_Item.isEditing())) {
        for (vx::DBCalcEdit *e : {calcValor_Total, calcValor_IPI, calcValor_ICMS})
            e->setValue(vx::Decimal());
        return;
    }
    // Works on a copy of the current values and shows the results only; nothing computed here is
    // written to the dataset.
    vx::domain::Item_NF item = Item_NF_Atual();
    // Destination 2/3 carries no reduction: the edit is cleared while the item changes.
    if (item.Base_ICMS_com_IPI && item.Aliquota_ICMS > vx::Decimal() && cdsFA_Solicitacao_NF_Item.isEditing()
        && item.Reducao_ICMS != vx::Decimal()) {
        Campo("Reducao_ICMS_SolNF")->setAsDecimal(vx::Decimal());
        // The copy was read before the field was cleared, so it must be cleared too or the
        // calculation would still use the old reduction. The reduction's own change event leads
        // back into this method, and the test for a non-zero reduction ends that loop: a second
        // run finds zero and passes on.
        item.Reducao_ICMS = vx::Decimal();
    }
    const vx::domain::Valores_Item_NF valores = vx::domain::Calcular_Valores_Item_NF(item);
    calcValor_IPI->setValue(vx::domain::Centavos(valores.Valor_IPI));
    calcValor_ICMS->setValue(vx::domain::Centavos(valores.Valor_ICMS));
    calcValor_Total->setValue(vx::domain::Centavos(valores.Valor_Total));
}

vx::domain::Item_NF TfrmFA_Solicitacao_NF_Item::Item_NF_Atual() const
{
    // Gathers what the tax calculation needs in one value, so the rules can work without the
    // dataset. Null fields arrive as zero through Decimal.
    vx::domain::Item_NF item;
    item.Quantidade = Decimal("Quantidade_Item_SolNF");
    item.Pecas = Decimal("Quantidade_Pecas_Item_SolNF");
    item.Preco_Unitario = Decimal("Preco_Unitario_Item_SolNF");
    item.Aliquota_IPI = Decimal("Aliquota_IPI_SolNF");
    item.Aliquota_ICMS = Decimal("Aliquota_ICMS_SolNF");
    item.Reducao_ICMS = Decimal("Reducao_ICMS_SolNF");
    item.Outras_Despesas = Decimal("Outras_Despesas_Acessorias");
    item.ID_Destino_Venda = ID_Destino_Venda;
    // Whether IPI enters the ICMS base depends on the sale destination and on whether the
    // operation is 151 or 152 exit, so both are handed to the rule.
    item.Base_ICMS_com_IPI = vx::domain::Base_ICMS_com_IPI(ID_Destino_Venda, Operacao_Entre({"151 S", "152 S"}));
    item.Exterior = Operacao_de_Exportacao_ou_Importacao;
    return item;
}

// ---- Product ----

void TfrmFA_Solicitacao_NF_Item::btnProcura_ProdutoClick()
{
    if (!cdsFA_Solicitacao_NF_Item.isEditing())
        return;
    // 1.
    edtAtivo_Fixo->clear();
    // Asset, price and quantities belong to the product being replaced, so they are cleared before
    // the search opens. Closing the search without a choice does not bring them back, while the
    // product code stays as it was.
    for (const char *nome : {"ID_Ativo_Fixo", "Preco_Unitario_Item_SolNF", "Quantidade_Bruta_Item_SolNF", "Quantidade_Item_SolNF"})
        Campo(nome)->clear();
    calcValor_Total->setValue(vx::Decimal());
    edtProduto->clear();
    // 2-4.
    const Vetor_Dinamico_Padrao atual = Select_Generico_Linha_SVD(
        QStringLiteral("Select A.ID_Tipo_Produto, A.Espessura, A.Largura, A.Comprimento,        A.Base, A.Aba, A.Abinha, A.Diametro,"
                       " A.ID_Qualidade_Material,        A.Material_Decapado, B.Descricao_Qualidade_Material From CE_Produto A,"
                       " CQ_Qualidade_Material B  Where B.ID_Empresa = A.ID_Empresa    and B.ID_Qualidade_Material = A.ID_Qualidade_Material"
                       "    and A.ID_Empresa = ")
        + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("   and A.ID_Produto = ") + vx::sqlNumber(Inteiro("ID_Produto")));
    // Both are filled by the second callback, when the search window has finished. Zero is the
    // starting value and means that nothing was chosen.
    int escolhido = 0, classificacao = 0;
    // The first callback prepares the window, the second reads its answer. The locals are captured
    // by reference, so the steps below rely on the call returning only after the user is done. The
    // present product's measures go along as a suggestion; a product that is missing or has no
    // matching quality gives no row, and then no suggestion is made.
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmCE_Procura_Produto"), this,
        [&atual](QWidget &w) {
            w.setProperty("Procura_Com_Grid", true);
            if (atual.isEmpty())
                return;
            w.setProperty("Produto_Sugerido", QVariant::fromValue(Produto_Sugerido_da_Linha(atual)));
        },
        [&](QWidget &w) {
            escolhido = w.property("ID_Produto_Selecionado").toInt();
            classificacao = w.property("Codigo_Classificacao_Fiscal").toInt();
        });
    if (escolhido == 0)
        return;
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    // 5. A transfer of an asset enters a product the origin company has by the same description.
    if (Entrada() && Operacao_Entre({"552 E"})) {
        // Counts the pairs of products with the same trimmed description in the current company
        // and in the company behind the third party. If the third party is none of the group's
        // companies, its company is 0, no pair is found and the choice is refused.
        const QString existe = Select_Generico_Valor_SFA(
            QStringLiteral("Select Count(*)  From CE_Produto A, CE_Produto B  Where B.ID_Empresa = ") + empresa
            + QStringLiteral("   and B.ID_Produto = ") + vx::sqlNumber(escolhido) + QStringLiteral("   and A.ID_Empresa = ")
            + vx::sqlNumber(Retornar_Empresa_do_Terceiro()) + QStringLiteral("   and RTrim(LTrim(A.Descricao_Produto)) = RTrim(LTrim(B.Descricao_Produto))"));
        if (vx::strToIntDef(existe.trimmed(), 0) <= 0) {
            vx::information(QStringLiteral("Não Existe um Produto com esta Descrição na Empresa Origem da Transferência!"));
            return;
        }
    }
    // 6.
    const qint64 anterior = Inteiro("ID_Produto");
    const Vetor_Dinamico_Padrao novo = Select_Generico_Linha_SFA(
        QStringLiteral("Select Codigo_Unidade, ID_Tipo_Produto  From CE_Produto  Where ID_Empresa = ") + empresa
        + QStringLiteral("   and ID_Produto = ") + vx::sqlNumber(escolhido));
    Campo("ID_Produto")->setAsInteger(escolhido);
    Campo("Codigo_Unidade")->setAsString(novo.value(0).trimmed());
    ID_Tipo_Produto = int(vx::strToIntDef(novo.value(1).trimmed(), 0));
    lblUnidade->setText(novo.value(0).trimmed());
    // Must run after the new code is in the record and before the description is copied, since the
    // description comes from the product edit filled here. It is cut to 60 characters, the size of
    // the field.
    Atualizar_Campos();
    if (anterior != escolhido)
        Campo("Descricao_Item_SolNF")->setAsString(edtProduto->text().left(60));
    // 7.
    if (Verificar_Produto_Grupo_6(escolhido) && !Entrada() && !Operacao_Entre({"903 S", "151 S"})) {
        Campo("ID_Produto")->clear();
        vx::information(QStringLiteral("Sub-Produtos somente podem ser selecionados com o Tipo de Operação de Retorno Sem Condições de Beneficiamento "
                                       "ou para Transferências de Produção do Estabelecimento. Verifique!!!"));
    }
    // 8.
    if (classificacao != 0) {
        Carregar_Aliquotas_Item();
        Calcular_Valores_Item();
        return;
    }
    // A product without a fiscal classification is taken back out of the record. The code is
    // cleared before Atualizar_Campos so that its lookups come back blank, and the description is
    // removed as well because it was copied from the rejected product.
    Campo("ID_Produto")->clear();
    Campo("Codigo_Unidade")->clear();
    ID_Tipo_Produto = 0;
    lblUnidade->clear();
    Atualizar_Campos();
    Campo("Descricao_Item_SolNF")->clear();
    vx::information(QStringLiteral("Produto selecionado não possui Classificação Fiscal!"));
}

void TfrmFA_Solicitacao_NF_Item::Carregar_Aliquotas_Item()
{
    // The purchase origin belongs to the lot and takes part in the rates. Without a lot, or with a
    // lot that is not found, 0 is sent. After a lot is chosen the rates therefore have to be
    // fetched again.
    int origem = 0;
    if (Possui_Lote())
        origem = int(vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select A.ID_Origem_Compra From CE_Lote A Where A.ID_Empresa = ")
                                                               + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("   and A.Serie_Lote = ")
                                                               + vx::sqlText(Texto("Serie_Lote")) + QStringLiteral("   and A.ID_Lote = ")
                                                               + vx::sqlNumber(Inteiro("ID_Lote")))
                                         .trimmed(),
                                     0));
    // Asks the server for the rates that fit this combination of company, product, operation,
    // third party, origin and destination. The third party sent is the request's, not the one
    // stored with the lot.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_aliquotas"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_produto"), QString::number(Inteiro("ID_Produto")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entrada_saida"), QString::number(ID_Entrada_Saida));
    Adicionar_Elemento_XML(comando, QStringLiteral("terceiro_destino"), QString::number(ID_Terceiro));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_origem_compra"), QString::number(origem));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_destino_venda"), QString::number(ID_Destino_Venda));
    const QString resposta = Enviar_Comando_Geral(Texto_Comando_XML(comando));
    if (!resposta.trimmed().isEmpty())
        Carregar_XML(frmMain->Resultado_XML, resposta);
    // Runs parallel to the list of reply elements further down: position 0 is ICMS, 1 is IPI and 2
    // is the ICMS reduction. Change both lists together, or a rate ends up in the wrong field.
    const char *campos[] = {"Aliquota_ICMS_SolNF", "Aliquota_IPI_SolNF", "Reducao_ICMS_SolNF"};
    // Destinations 5 and 7 carry no rates: all three are set to zero whatever the server answered.
    // For the other destinations an empty answer leaves the present rates alone.
    if (ID_Destino_Venda == 5 || ID_Destino_Venda == 7) {
        for (const char *c : campos)
            Campo(c)->setAsDecimal(vx::Decimal());
        return;
    }
    if (resposta.trimmed().isEmpty())
        return;
    // A rate the reply lacks or that is not a number is left as it was.
    const QDomElement raiz = frmMain->Resultado_XML.documentElement();
    const char *elementos[] = {"aliquota_icms", "aliquota_ipi", "perc_reducao_icms"};
    for (int i = 0; i < 3; ++i)
        Campo(campos[i])->setAsDecimal(vx::strToDecimalDef(raiz.firstChildElement(QString::fromLatin1(elementos[i])).text().trimmed(), Decimal(campos[i])));
}

// ---- Lot ----

void TfrmFA_Solicitacao_NF_Item::btnProcura_LoteClick()
{
    if (!cdsFA_Solicitacao_NF_Item.isEditing())
        return;
    // The rates requested at the end depend on the product, so a lot cannot be chosen first.
    if (Inteiro("ID_Produto") <= 0) {
        vx::information(QStringLiteral("Antes de selecionar o lote é necessário escolher um produto."));
        return;
    }
    // Whether a receipt is accepted can depend on who owns the lot, so the link does not outlive a
    // new lot search. It is cleared before the stock window opens and stays cleared if the user
    // closes it without a choice.
    Campo("ID_Recebimento")->clear();
    Campo("ID_Recebimento_Item")->clear();
    int empresa = 0, almoxarifado = 0, terceiro = 0, lote = 0;
    QString serie;
    vx::Decimal saldo, reservada;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmSaldos_em_Estoque"), this, [](QWidget &w) { w.setProperty("Retorno_de_Lote", true); },
        [&](QWidget &w) {
            empresa = w.property("ID_Empresa").toInt();
            almoxarifado = w.property("ID_Almoxarifado").toInt();
            terceiro = w.property("ID_Terceiro").toInt();
            serie = w.property("Serie_Lote").toString().trimmed();
            lote = w.property("ID_Lote").toInt();
            // Text that is not a number counts as zero. A balance that cannot be read then fails
            // the check below, as zero is not above the reserved quantity.
            saldo = vx::Decimal::tryParse(w.property("Saldo_Lote").toString()).value_or(vx::Decimal());
            reservada = vx::Decimal::tryParse(w.property("Qtde_Reservada").toString()).value_or(vx::Decimal());
        });
    // Company 0 means that the stock window closed without a lot. It is tested first, so the
    // inspection check is not made for an empty lot.
    if (empresa == 0 || Verificar_Lote_Aguardando_Inspecao(serie, lote))
        return;
    if (std::find(std::begin(kSNFI_Almoxarifados_Aceitos), std::end(kSNFI_Almoxarifados_Aceitos), almoxarifado) == std::end(kSNFI_Almoxarifados_Aceitos)) {
        vx::information(QStringLiteral("Não permitida a seleção para o Almoxarifado atual!"));
        return;
    }
    // Compares at three decimals, the scale of the item's quantity. A balance of 10.0004 with
    // 10.000 reserved counts as equal and is refused; 10.001 leaves 0.001 and passes.
    if (saldo.round(3) <= reservada.round(3)) {
        vx::information(QStringLiteral("Saldo insuficiente do lote selecionado!"));
        return;
    }
    // The user is asked only if the lot belongs neither to the current company nor to the
    // request's third party. The conditions run in that order, so the question comes last and does
    // not appear for an ordinary lot.
    if (!Verificar_Lote_Pertence_Empresa(frmMain->Empresa_Atual, serie, lote)
        && vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(Count(*), 0) as Contador  From CE_Lote  Where ID_Empresa = ")
                                                     + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("   and Serie_Lote = ") + vx::sqlText(serie)
                                                     + QStringLiteral("   and ID_Lote = ") + vx::sqlNumber(lote)
                                                     + QStringLiteral("   and Proprietario_Lote = ") + vx::sqlNumber(ID_Terceiro))
                               .trimmed(),
                           0)
               == 0
        && !vx::confirm(QStringLiteral("Terceiro selecionado é diferente do Proprietário do Lote!\r Deseja Prosseguir?")))
        return;
    // Nothing is written until all checks have passed, so a refused lot leaves the earlier one in
    // the record. The four fields together identify a lot's stock and are set as a group, because
    // the balance check at confirmation needs all of them.
    Campo("Serie_Lote")->setAsString(serie);
    Campo("ID_Lote")->setAsInteger(lote);
    Campo("ID_Almoxarifado")->setAsInteger(almoxarifado);
    // This is the third party the stock window returned with the lot. It is not the member of the
    // same name, which holds the request's own third party and is the one used for rates and owner
    // checks.
    Campo("ID_Terceiro")->setAsInteger(terceiro);
    // Reads the series and number just stored to find the lot's origin, so it has to come after
    // they are set.
    Carregar_Aliquotas_Item();
    Calcular_Valores_Item();
    Atualizar_Item();
}

// ---- Fixed asset ----

void TfrmFA_Solicitacao_NF_Item::btnProcura_Ativo_FixoClick()
{
    if (!cdsFA_Solicitacao_NF_Item.isEditing())
        return;
    QString identificador;
    int ativo = 0;
    vx::Decimal entradas;
    if (Inteiro("ID_Produto") > 0) {
        // In a transfer entry the asset still belongs to the company it comes from, so the search
        // is pointed there. With 0 the property is not set at all.
        const int origem = Entrada() && Operacao_Entre({"552 E"}) ? Retornar_Empresa_do_Terceiro() : 0;
        vx::WindowRegistry::instance().open(
            QStringLiteral("TfrmAF_Procura_Ativo_Fixo"), this,
            [&](QWidget &w) {
                w.setProperty("ID_Produto", Inteiro("ID_Produto"));
                if (origem > 0)
                    w.setProperty("ID_Empresa_do_Ativo", origem);
            },
            [&](QWidget &w) {
                identificador = w.property("Identificador").toString().trimmed();
                ativo = w.property("ID_Ativo_Fixo").toInt();
                entradas = snfiDecimal(w.property("Entradas").toString());
            });
    } else {
        vx::information(QStringLiteral("Obrigatório selecionar um produto"));
    }
    // The old asset is dropped in any case. A new one is stored only if the search returned an
    // identifier, so closing the search without a choice also leaves the item without an asset.
    Campo("ID_Ativo_Fixo")->clear();
    if (!identificador.isEmpty())
        Campo("ID_Ativo_Fixo")->setAsInteger(ativo);
    else
        vx::information(QStringLiteral("O Identificador deste Ativo Fixo não está preenchido corretamente, Verifique!"));
    // An asset may stand only once in a request. The count looks at the rows saved in the database
    // and is skipped when no asset was stored.
    if (Inteiro("ID_Ativo_Fixo") > 0
        && vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select Count(*) as Contador From FA_Solicitacao_NF_Item  Where ID_Solicitacao_NF = ")
                                                     + vx::sqlNumber(ID_Solicitacao_NF) + QStringLiteral("   and ID_Ativo_Fixo = ")
                                                     + vx::sqlNumber(Inteiro("ID_Ativo_Fixo")))
                               .trimmed(),
                           0)
               > 0) {
        vx::information(QStringLiteral("Este Ativo Fixo já está cadastrado nesta Solicitação de N.F."));
        Campo("ID_Ativo_Fixo")->clear();
    }
    // The common exit for a cancelled search, a blank identifier and a duplicate: with no asset,
    // the price and gross quantity that came with it are removed too.
    if (Inteiro("ID_Ativo_Fixo") <= 0) {
        Campo("Preco_Unitario_Item_SolNF")->clear();
        Campo("Quantidade_Bruta_Item_SolNF")->clear();
        edtAtivo_Fixo->clear();
        calcValor_Total->setValue(vx::Decimal());
        return;
    }
    // An asset is always one unit, which is also the largest quantity that confirmation accepts
    // for the asset exits. The unit price is the entries value returned by the search; if that was
    // not a number, the price is zero.
    Campo("Quantidade_Item_SolNF")->setAsDecimal(vx::Decimal(1));
    Campo("Quantidade_Bruta_Item_SolNF")->setAsDecimal(vx::Decimal(1));
    Campo("Preco_Unitario_Item_SolNF")->setAsDecimal(entradas);
    edtAtivo_Fixo->setText(identificador);
    Calcular_Valores_Item();
}

// ---- Receipt link ----

void TfrmFA_Solicitacao_NF_Item::btnCarregar_RecebimentoClick()
{
    // Each number is asked for separately and the focus goes to the edit that lacks it. Loading
    // itself stays silent when a number is missing, so without these messages the click would seem
    // to do nothing.
    if (Inteiro("ID_Recebimento") <= 0) {
        vx::information(QStringLiteral("Número do AR não foi informado!"));
        dbedtRecebimento->setFocus();
        return;
    }
    if (Inteiro("ID_Recebimento_Item") <= 0) {
        vx::information(QStringLiteral("Item do AR não foi informado!"));
        dbedtRecebimento_Item->setFocus();
        return;
    }
    Carregar_Dados_Recebimento();
}

void TfrmFA_Solicitacao_NF_Item::btnDetalhes_Nota_AquisicaoClick()
{
    // Copied into a local so that the callback carries the value and does not read the record
    // later. With no receipt linked the button does nothing.
    const qint64 recebimento = Inteiro("ID_Recebimento");
    if (recebimento <= 0)
        return;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCO_Recebimento"), this,
                                        [recebimento](QWidget &w) { w.setProperty("ID_Numero_AR_a_Retornar", recebimento); });
}

void TfrmFA_Solicitacao_NF_Item::Limpar_Recebimento()
{
    // Carregar_Dados_Recebimento also runs while the user only moves through the list. This guard
    // keeps a failed check from changing an item that is not being edited.
    if (!cdsFA_Solicitacao_NF_Item.isEditing())
        return;
    Campo("ID_Recebimento")->clear();
    Campo("ID_Recebimento_Item")->clear();
}

void TfrmFA_Solicitacao_NF_Item::Carregar_Dados_Recebimento()
{
    // The displays are emptied first, so that each early return below leaves them blank and not
    // with another item's receipt. The amounts are given no value, to differ from a real zero.
    for (QLineEdit *e : {edtFornecedor, edtNota_Fiscal, edtData_Nota_Fiscal})
        e->clear();
    calcValor_Total_Recebimento->setValue(std::nullopt);
    calcValor_Unitario_Liquido->setValue(std::nullopt);
    if (Inteiro("ID_Recebimento") <= 0 || Inteiro("ID_Recebimento_Item") <= 0)
        return;
    // Finds the receipt item only in the current company and only if its receipt has status 2;
    // otherwise it counts as not found. The columns are used by position below: 5 is the receipt's
    // operation, 6 its third party and 7 the unit price.
    const Vetor_Dinamico_Padrao r = Select_Generico_Linha_SFA(
        QStringLiteral("Select C.Nome_Fantasia, B.Data_Emissao_NF_Receb,        B.Serie_Nota_Fiscal_Receb, B.Nota_Fiscal_Receb,"
                       "        B.Valor_Total_NF_Receb, A.ID_Entrada_Saida, C.ID_Terceiro,        A.Preco_Unitario_Recebido"
                       "  From CO_Recebimento_Item A, CO_Recebimento B, PG_Terceiro C  Where C.ID_Terceiro = B.ID_Terceiro"
                       "    and B.ID_Recebimento = A.ID_Recebimento    and A.ID_Recebimento = %1   and A.ID_Recebimento_Item = %2"
                       "   and A.ID_Empresa = %3   and B.ID_Status_Recebimento = 2")
            .arg(vx::sqlNumber(Inteiro("ID_Recebimento")), vx::sqlNumber(Inteiro("ID_Recebimento_Item")), vx::sqlNumber(frmMain->Empresa_Atual)));
    if (r.isEmpty()) {
        vx::information(QStringLiteral("AR não encontrado!"));
        Limpar_Recebimento();
        return;
    }
    // The receipt should come from the request's third party. If not, operations 125, 903 and 925
    // are still accepted when the item has a lot owned by that third party. Without a lot, 925
    // passes and the other two are refused, as are all other operations.
    if (vx::strToIntDef(r.value(6).trimmed(), 0) != ID_Terceiro) {
        if (Operacao_Entre({"125 S", "903 S", "925 S"}) && Possui_Lote()) {
            const QString dono = Select_Generico_Valor_SFA(QStringLiteral("Select IsNull(Count(*), 0)  From CE_Lote  Where ID_Empresa = ")
                                                           + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("   and Serie_Lote = ")
                                                           + vx::sqlText(Texto("Serie_Lote")) + QStringLiteral("   and ID_Lote = ")
                                                           + vx::sqlNumber(Inteiro("ID_Lote")) + QStringLiteral("   and Proprietario_Lote = ")
                                                           + vx::sqlNumber(ID_Terceiro));
            if (vx::strToIntDef(dono.trimmed(), 0) == 0) {
                vx::information(QStringLiteral("Proprietário do Lote Diferente do Terceiro da Solicitação!"));
                Limpar_Recebimento();
                return;
            }
        } else if (!Operacao_Entre({"925 S"})) {
            vx::information(QStringLiteral("Terceiro do Recebimento Diferente do Terceiro da Solicitação!"));
            Limpar_Recebimento();
            return;
        }
    }
    // Runs after the third-party check and before anything is displayed, so the supplier and
    // invoice appear only for a receipt that has passed both.
    if (Verificar_CFOP_Recebimento_Incompativel(int(vx::strToIntDef(r.value(5).trimmed(), 0)))) {
        vx::information(QStringLiteral("CFOP do AR não Compatível com CFOP da Solicitação!"));
        Limpar_Recebimento();
        return;
    }
    edtFornecedor->setText(r.value(0).trimmed());
    edtData_Nota_Fiscal->setText(r.value(1).trimmed());
    // The dash is written only when there is a series, so an invoice without one shows just its
    // number.
    const QString serie = r.value(2).trimmed();
    edtNota_Fiscal->setText((serie.isEmpty() ? QString() : serie + QStringLiteral("-")) + Completar_Zeros_Esquerda(r.value(3).trimmed(), 6));
    calcValor_Total_Recebimento->setValue(snfiDecimal(r.value(4)));
    calcValor_Unitario_Liquido->setValue(snfiDecimal(r.value(7)));
}

// Returns true when the receipt must be refused. Under exit 903 a receipt entered as 901 or 924
// gives false, and one entered as 101 gives true. The codes are turned into operation ids for the
// current company, because ids and not codes are stored.
bool TfrmFA_Solicitacao_NF_Item::Verificar_CFOP_Recebimento_Incompativel(int ID_Entrada_Saida_Recebimento) const
{
    const int empresa = frmMain->Empresa_Atual;
    for (const SNFICompatibilidade &regra : kSNFI_CFOP_Recebimento) {
        bool saida = false;
        for (const char *s : regra.saidas)
            saida = saida || (s && Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(s), QStringLiteral("S"), empresa) == ID_Entrada_Saida);
        // An operation id of zero or less matches no rule, whatever the lookups return.
        if (!saida || ID_Entrada_Saida <= 0)
            continue;
        for (const char *e : regra.entradas)
            if (e && ID_Entrada_Saida_Recebimento > 0 && Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(e), QStringLiteral("E"), empresa) == ID_Entrada_Saida_Recebimento)
                return false;
        // The first rule that fits the exit is final. A receipt without an operation id also ends
        // here, since it can match none of the entries.
        return true;
    }
    // No rule names this exit, so the receipt is accepted.
    return false;
}

bool TfrmFA_Solicitacao_NF_Item::Verificar_Operacao_Exige_Recebimento() const
{
    return Operacao_Entre(kSNFI_Exige_Recebimento);
}

// ---- Confirm ----

void TfrmFA_Solicitacao_NF_Item::btnconfirmarClick()
{
    // The checks below read the record, so the control still being typed in must be written first;
    // if that fails, nothing is checked or saved.
    if (!Editando() || !Gravar_Controle_Atual())
        return;
    const bool exitRequest = !Entrada();
    // 1-2.
    if (((exitRequest && Operacao_Entre(kSNFI_Ativo_Fixo)) || (Entrada() && Operacao_Entre({"552 E"}))) && Inteiro("ID_Ativo_Fixo") == 0) {
        vx::information(QStringLiteral("O CFOP selecionado exige que seja informado o Ativo Fixo vinculado ao Item"));
        return;
    }
    // Looks at the quantity edit and not at the field. Exactly 1 passes and 1.001 is refused.
    if (Operacao_Entre(kSNFI_Ativo_Fixo) && dbcalcQuantidade->value() > vx::Decimal(1)) {
        vx::information(QStringLiteral("O CFOP selecionado não permite que a Quantidade seja superior a 1"));
        return;
    }
    // 3. Returns link the receipt item they return.
    if (Verificar_Operacao_Exige_Recebimento() && exitRequest && !NF_Complementar_de_ICMS && !NF_Complementar_de_IPI && !NF_Complementar_de_Frete_Pago_por_ST) {
        // Reads the receipt again and clears the link if it no longer fits. The test below thus
        // catches both an item that never had a receipt and one whose receipt was just rejected.
        Carregar_Dados_Recebimento();
        const qint64 recebimento = Inteiro("ID_Recebimento"), item = Inteiro("ID_Recebimento_Item");
        if (recebimento <= 0 || item <= 0) {
            vx::information(QStringLiteral("O CFOP selecionado exige que seja selecionado um Item de Recebimento para que seja efetuado o vínculo com o "
                                           "produto que esta sendo devolvido!"));
            return;
        }
        // The tail of a condition, not a whole one: it begins with the receipt's number and is
        // only valid right after "ID_Recebimento = ". The two selects below that use it both end
        // that way.
        const QString chave = vx::sqlNumber(recebimento) + QStringLiteral("   and ID_Recebimento_Item = ") + vx::sqlNumber(item);
        // The product sent must be the product received, except for these four operations, where
        // the two may differ.
        if (!Operacao_Entre({"902 S", "925 S", "124 S", "125 S"})
            && vx::strToIntDef(Select_Generico_Valor_SCO(QStringLiteral("Select IsNull(ID_Produto, 0) as ID_Produto_Recebimento  From CO_Recebimento_Item"
                                                                        "  Where ID_Recebimento = ")
                                                         + chave)
                                   .trimmed(),
                               0)
                   != Inteiro("ID_Produto")) {
            vx::information(QStringLiteral("O produto recebido não condiz com o produto que esta sendo devolvido!"));
            return;
        }
        // Just these eight operations are held to a single receipt for the whole request and to
        // the quantity received. The other returns skip both checks.
        if (Operacao_Entre({"201 S", "202 S", "503 S", "553 S", "555 S", "556 S", "413 S", "921 S"})) {
            if (vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select Count(*)  From FA_Solicitacao_NF_Item Where ID_Recebimento <> ")
                                                          + vx::sqlNumber(recebimento) + QStringLiteral("   and ID_Solicitacao_NF = ")
                                                          + vx::sqlNumber(ID_Solicitacao_NF))
                                    .trimmed(),
                                0)
                > 0) {
                vx::information(QStringLiteral("Para operação de devolução deve ser vinculado um recebimento único!"));
                return;
            }
            // Other items returning the same receipt item, in requests not cancelled (6, 7).
            const vx::Decimal devolvida = snfiDecimal(Select_Generico_Valor_SFA(
                QStringLiteral("Select IsNull(Sum(A.Quantidade_Item_SolNF), 0)  From FA_Solicitacao_NF_Item A, FA_Solicitacao_NF B"
                               "  Where B.ID_Solicitacao_NF = A.ID_Solicitacao_NF    and B.ID_Status_Solicitacao_NF Not In (6, 7)"
                               "    and A.ID_Recebimento = %1   and A.ID_Recebimento_Item = %2"
                               "    and Not (A.ID_Solicitacao_NF = %3 and A.ID_Solicitacao_NF_Item = %4)")
                    .arg(vx::sqlNumber(recebimento), vx::sqlNumber(item), vx::sqlNumber(ID_Solicitacao_NF),
                         vx::sqlNumber(Inteiro("ID_Solicitacao_NF_Item")))));
            // The receipt's quantity is cast to three decimals, the scale used in the comparison.
            // Null counts as 0, so nothing can be returned against it.
            const vx::Decimal recebida = snfiDecimal(Select_Generico_Valor_SCO(
                QStringLiteral("Select Cast(IsNull(Quantidade_Recebida, 0) as Decimal(18, 3)) as Quantidade_Recebida  From CO_Recebimento_Item"
                               "  Where ID_Recebimento = ")
                + chave));
            // Adds this item's quantity to what other items already return. The sum above leaves
            // out the current item, so editing a saved one does not count it twice. With 100
            // received and 60 returned elsewhere, 40 passes and 40.001 is refused.
            if ((Decimal("Quantidade_Item_SolNF") + devolvida).round(3) > recebida.round(3)) {
                vx::information(QStringLiteral("A quantidade que esta sendo devolvida não pode ser superior a quantidade recebida!"));
                return;
            }
        }
    }
    // 4.
    if (Decimal("Quantidade_Pecas_Item_SolNF") > vx::Decimal()
        && !vx::confirm(QStringLiteral("Informando a quantidade de peças a Solicitação será Faturada por PEÇAS!\r Deseja Confirmar a Operação")))
        return;
    // 5.
    if (Inteiro("ID_Lote") > 0 && Avisar_Lote_Exige_NF_Simbolica(Texto("Serie_Lote"), int(Inteiro("ID_Lote"))))
        return;
    // 6. Complementary invoices carry only their product.
    if (Complementar()) {
        if (Inteiro("ID_Produto") <= 0) {
            vx::information(QStringLiteral("É obrigatória a seleção do produto para NFs Complementares de ICMS / IPI / Frete pago por ST!"));
            return;
        }
        // Starts as true only when there is no lot and turns false at the first value above zero,
        // so one filled rate is enough to refuse the item. Null and zero are treated alike, which
        // lets the zeros set for a new record through.
        bool vazio = Inteiro("ID_Lote") <= 0;
        for (const char *c : {"Quantidade_Item_SolNF", "Quantidade_Bruta_Item_SolNF", "Quantidade_Pecas_Item_SolNF", "Preco_Unitario_Item_SolNF",
                              "Aliquota_ICMS_SolNF", "Reducao_ICMS_SolNF", "Aliquota_IPI_SolNF", "Outras_Despesas_Acessorias"})
            vazio = vazio && Decimal(c) <= vx::Decimal();
        if (!vazio) {
            vx::information(QStringLiteral("Somente o Produto deve ser informado para NFs Complementares de ICMS e/ou IPI!"));
            return;
        }
    }
    // 7.
    if (!Texto("Serie_Lote").isEmpty() && Inteiro("ID_Lote") > 0 && Inteiro("ID_Almoxarifado") > 0 && Inteiro("ID_Terceiro") > 0
        && Decimal("Quantidade_Item_SolNF").round(3) > Retornar_Saldo_Disponivel_Lote().round(3)) {
        vx::information(QStringLiteral("Quantidade fornecida é superior ao saldo disponível do lote"));
        return;
    }
    // 8.
    if (exitRequest && Inteiro("ID_Produto") > 0 && Verificar_Produto_Grupo_6(int(Inteiro("ID_Produto")))) {
        // Rounded once here so that the comparison and the figure shown in the message agree.
        const vx::Decimal disponivel = Retornar_Saldo_SubProduto_Solicitacao().round(3);
        if (Decimal("Quantidade_Item_SolNF").round(3) > disponivel) {
            vx::information(QStringLiteral("A quantidade informada ultrapassa a quantidade atual disponível do SubProduto no Estoque: ")
                            + vx::formatFloat(QStringLiteral("#,##0.000"), disponivel.toDouble()));
            return;
        }
    }
    // 9.
    if (Inteiro("ID_Empresa") != kSNFI_Empresa_Sem_Flag_Imobilizado && Verificar_Ativo_Imobilizado_Incompativel()) {
        // The product and the operation disagree about being a fixed asset. The asset is dropped
        // and the record stays in editing, so the user can choose again.
        Campo("ID_Ativo_Fixo")->clear();
        return;
    }
    // 10.
    const bool inclusao = cdsFA_Solicitacao_NF_Item.state() == vx::DataSetState::Insert;
    // Taken, like the insert flag, before the base class saves, because afterwards the dataset's
    // state no longer tells an insert from an edit.
    const qint64 item = Inteiro("ID_Solicitacao_NF_Item");
    TfrmPadraoCadastro::btnconfirmarClick();
    // Still being in editing means the base class did not save; reloading then would throw away
    // what was typed. After a save the list goes to the last row for an insert and back to the
    // same item for an edit.
    if (!Editando())
        Recarregar_Itens(inclusao, item);
}

vx::Decimal TfrmFA_Solicitacao_NF_Item::Retornar_Saldo_Disponivel_Lote() const
{
    // Asks the stock service for the balance of exactly this lot, warehouse and third party,
    // within a range of 0.001 to 9999.999. The result is balance minus reserved: 12.500 with 2.000
    // reserved gives 10.500. An empty or unreadable reply gives zero, and confirmation then
    // refuses the quantity.
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("retornar_saldos_em_estoque"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_entidade"), QString::number(frmMain->Entidade_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("saldo_atual_maior_que"), vx::formatFloat(QStringLiteral("0.000"), 0.001));
    Adicionar_Elemento_XML(comando, QStringLiteral("saldo_atual_menor_que"), vx::formatFloat(QStringLiteral("0.000"), 9999.999));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote"), Texto("Serie_Lote"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote"), QString::number(Inteiro("ID_Lote")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_almoxarifado"), QString::number(Inteiro("ID_Almoxarifado")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_terceiro"), QString::number(Inteiro("ID_Terceiro")));
    const QString resposta = Enviar_Comando_SCE(Texto_Comando_XML(comando));
    QDomDocument xml;
    if (resposta.trimmed().isEmpty() || !Carregar_XML(xml, resposta))
        return {};
    // Follows the first element of each level, which suffices because the request names a single
    // lot. A missing level gives a null element, whose children and text are empty, so no test is
    // needed along the way.
    const QDomElement lote = xml.documentElement()
                                 .firstChildElement(QStringLiteral("almoxarifado"))
                                 .firstChildElement(QStringLiteral("terceiro"))
                                 .firstChildElement(QStringLiteral("produto"))
                                 .firstChildElement(QStringLiteral("lote"));
    const QString saldo = lote.firstChildElement(QStringLiteral("saldo_lote")).text().trimmed();
    const QString reservada = lote.firstChildElement(QStringLiteral("qtde_reservada_lote")).text().trimmed();
    // Both numbers must be present. A balance without its reserved part is not used, as it could
    // promise stock that is already taken.
    if (saldo.isEmpty() || reservada.isEmpty())
        return {};
    return snfiDecimal(saldo) - snfiDecimal(reservada);
}

vx::Decimal TfrmFA_Solicitacao_NF_Item::Retornar_Saldo_SubProduto_Solicitacao() const
{
    const QString empresa = vx::sqlNumber(frmMain->Empresa_Atual);
    const QString produto = vx::sqlNumber(Inteiro("ID_Produto"));
    // Chooses whose lots count. For 151 S they are the lots owned by the current company itself.
    // Otherwise they are the lots of the request's third party whose first parent lot entered
    // under operation 901 or 924.
    const QString dono = Operacao_Entre({"151 S"})
                             ? QStringLiteral("   and E.Proprietario_Lote = ") + vx::sqlNumber(Retornar_Terceiro_Empresa_Atual())
                             : QStringLiteral("   and E.Proprietario_Lote = ") + vx::sqlNumber(ID_Terceiro)
                                   + QStringLiteral("   and K.ID_Operacao_Entrada In (") + vx::sqlNumber(Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("901"), QStringLiteral("E"), frmMain->Empresa_Atual))
                                   + QStringLiteral(", ") + vx::sqlNumber(Retornar_ID_Entrada_Saida_CFOP(QStringLiteral("924"), QStringLiteral("E"), frmMain->Empresa_Atual))
                                   + QStringLiteral(")");
    // Stock minus commitments in one statement: the lots' positive balances, less quantities on
    // loadings whose shipment has no lot, less quantities released for shipment but not yet on a
    // loading that counts. With 50 in stock, 20 loaded and 10 released, 20 remain. Each part has
    // its own IsNull, because a single null would make the whole result null.
    const QString sentenca =
        QStringLiteral("Select IsNull((Select Sum(D.Saldo_Atual_Lote)  From CE_Lote_Saldo D, CE_Lote E, CE_Lote K"
                       "  Where E.ID_Empresa = D.ID_Empresa    and E.Serie_Lote = D.Serie_Lote    and E.ID_Lote = D.ID_Lote"
                       "    and K.ID_Empresa = E.ID_Empresa    and K.Serie_Lote = E.Primeiro_Lote_Pai_Serie_Lote    and K.ID_Lote = E.Primeiro_Lote_Pai_ID_Lote"
                       "    and E.ID_Empresa = %1    and E.ID_Produto = %2    and D.Saldo_Atual_Lote > 0    and D.ID_Almoxarifado <> %3%4), 0)"
                       " - IsNull((Select Sum(C.Quantidade_Carregada)  From FA_Carregamento_Item C, FA_Carregamento F, PR_Expedicao X, VD_Pedido_Item P"
                       "  Where F.ID_Carregamento = C.ID_Carregamento    and F.ID_Status_Carregamento In (1, 3, 2)"
                       "    and X.ID_Expedicao = C.ID_Expedicao    and X.ID_Lote Is Null"
                       "    and P.ID_Pedido_Venda = X.ID_Pedido_Venda    and P.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item    and P.ID_Produto = %2), 0)"
                       " - IsNull((Select Sum(X.Quantidade_Liberada)  From PR_Expedicao X, VD_Pedido_Item P"
                       "  Where X.ID_Status_Expedicao In (1, 4)    and P.ID_Pedido_Venda = X.ID_Pedido_Venda    and P.ID_Pedido_Venda_Item = X.ID_Pedido_Venda_Item"
                       "    and P.ID_Produto = %2    and Not Exists (Select 1 From FA_Carregamento_Item C, FA_Carregamento F"
                       "      Where C.ID_Expedicao = X.ID_Expedicao    and F.ID_Carregamento = C.ID_Carregamento"
                       "      and F.ID_Status_Carregamento Not In (4, 5)    and C.ID_Status_Carregamento_Item <> 2)), 0)")
            .arg(empresa, produto, vx::sqlNumber(kSNFI_Almoxarifado_Fora_Saldo_SubProduto), dono);
    return snfiDecimal(Select_Generico_Valor_SPR(sentenca));
}

bool TfrmFA_Solicitacao_NF_Item::Verificar_Ativo_Imobilizado_Incompativel() const
{
    // A product type without a setting counts as N. A product or type that is not found gives an
    // empty text, which is neither S nor N and so triggers no refusal.
    const QString flag = Select_Generico_Valor_SCO(QStringLiteral("Select IsNull(B.Ativo_Imobilizado, 'N')  From CE_Produto A, CE_Tipo_Produto B"
                                                                  "  Where B.ID_Tipo_Produto = A.ID_Tipo_Produto   and A.ID_Produto = ")
                                                   + vx::sqlNumber(Inteiro("ID_Produto")))
                             .trimmed();
    // This list is wider than kSNFI_Ativo_Fixo: 555 S needs a product flagged as fixed asset,
    // though it does not require an asset to be chosen.
    if (Operacao_Entre({"551 S", "553 S", "554 S", "555 S", "552 S"}) && flag == QLatin1String("N")) {
        vx::information(QStringLiteral("Não é possível faturar CFOPs relativos a Ativo Imobilizado com Produtos não setados para Ativo Imobilizado!!!"));
        return true;
    }
    if (flag == QLatin1String("S") && !Operacao_Entre({"915 S"}) && !Entrada()) {
        vx::information(QStringLiteral("Não é possível faturar Produtos setados como Ativo Imobilizado com CFOPs não relativos a Ativo Imobilizado!!!"));
        return true;
    }
    return false;
}

// ---- Private routines ----

vx::Field *TfrmFA_Solicitacao_NF_Item::Campo(const char *Nome) const
{
    return cdsFA_Solicitacao_NF_Item.fieldByName(QString::fromLatin1(Nome));
}

qint64 TfrmFA_Solicitacao_NF_Item::Inteiro(const char *Nome) const
{
    // Without a record there is nothing to read, so 0 is returned; a null field gives 0 too.
    // Callers therefore test codes with "greater than zero" and need not tell missing from zero.
    if (!cdsFA_Solicitacao_NF_Item.active() || (cdsFA_Solicitacao_NF_Item.isEmpty() && !cdsFA_Solicitacao_NF_Item.isEditing()))
        return 0;
    const vx::Field *f = Campo(Nome);
    return f->isNull() ? 0 : f->asInteger();
}

vx::Decimal TfrmFA_Solicitacao_NF_Item::Decimal(const char *Nome) const
{
    // Same guard as Inteiro: no record or a null field reads as zero, so sums and comparisons need
    // no null test.
    if (!cdsFA_Solicitacao_NF_Item.active() || (cdsFA_Solicitacao_NF_Item.isEmpty() && !cdsFA_Solicitacao_NF_Item.isEditing()))
        return {};
    const vx::Field *f = Campo(Nome);
    return f->isNull() ? vx::Decimal() : f->asDecimal();
}

QString TfrmFA_Solicitacao_NF_Item::Texto(const char *Nome) const
{
    // The text is trimmed, so a series stored with padding compares and tests as empty in the same
    // way as one without.
    if (!cdsFA_Solicitacao_NF_Item.active() || (cdsFA_Solicitacao_NF_Item.isEmpty() && !cdsFA_Solicitacao_NF_Item.isEditing()))
        return {};
    return Campo(Nome)->asString().trimmed();
}

bool TfrmFA_Solicitacao_NF_Item::Possui_Lote() const
{
    // A lot is known by series and number together; one of them alone does not count as a lot.
    return !Texto("Serie_Lote").isEmpty() && Inteiro("ID_Lote") > 0;
}

bool TfrmFA_Solicitacao_NF_Item::Operacao_Entre(std::initializer_list<const char *> Operacoes) const
{
    // An unset operation belongs to no list. Without this test it could equal the result of a
    // lookup that found nothing.
    if (ID_Entrada_Saida <= 0)
        return false;
    for (const char *o : Operacoes) {
        const QString texto = QString::fromLatin1(o);
        // "551 S" is split into code 551 and direction S, turned into the operation id of the
        // current company and compared with the request's. Each code costs a lookup until one
        // matches, so long lists are dearer when none does.
        if (Retornar_ID_Entrada_Saida_CFOP(texto.left(3), texto.right(1), frmMain->Empresa_Atual) == ID_Entrada_Saida)
            return true;
    }
    return false;
}

int TfrmFA_Solicitacao_NF_Item::Retornar_Empresa_do_Terceiro() const
{
    // A third party is one of the group's companies when its tax number equals that of a company.
    // Otherwise the result is 0, which the callers read as no origin company.
    return int(vx::strToIntDef(Select_Generico_Valor_SFA(QStringLiteral("Select B.ID_Empresa  From PG_Terceiro A, PG_Empresa B"
                                                                         "  Where B.CNPJ_Empresa = A.CNPJ_CPF    and A.ID_Terceiro = ")
                                                          + vx::sqlNumber(ID_Terceiro))
                                   .trimmed(),
                               0));
}

void registerWindows_UfrmFA_Solicitacao_NF_Item()
{
    // Other windows open this one through the registry by this text, so it must stay equal to the
    // name they use.
    vx::registerWindow<TfrmFA_Solicitacao_NF_Item>(QStringLiteral("TfrmFA_Solicitacao_NF_Item"));
}
