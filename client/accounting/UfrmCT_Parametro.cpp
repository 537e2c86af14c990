/*
 * Builds and runs the window that edits the accounting parameters of one company, a single row of
 * CT_Parametro. Two constant tables drive the account part: one gives the columns with their box
 * and label, the other the boxes with their page, and the constructor turns them into rows of
 * code, description and search button. Contas keeps the index of the first table, which ties a
 * click, a column and a place in the descriptions' select together. The codes live in the row; the
 * descriptions are unbound edits, refilled on scroll or set directly after a choice.
 */
#include "client/accounting/UfrmCT_Parametro.h"

#include "client/accounting/UfrmCT_Procura_Plano_Conta.h"
#include "client/registers/UfrmPG_Procura_Centro_Custo.h"
#include "client/shell/Abrir_Tabela.h"
#include "client/shell/Consultas.h"
#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>

#include <string_view>
#include <utility>

namespace {

// grupo is joined to Grupos_Parametro by its text, byte for byte. An account whose text is missing
// there would be placed by neither loop of the constructor, and the null pointers left in its
// Contas entry would be dereferenced by Navegar and Mostrar_Descricoes.
struct Conta_Parametro {
    const char *coluna;
    const char *grupo; // nullptr: outside any group box
    const char *rotulo;
};

// The account columns in the table's order, which is also the order of the descriptions' select.
constexpr Conta_Parametro Contas_Parametro[] = {
    {"ID_CContabil_Contas_a_Pagar", "Compras / Vendas", "Contas a Pagar:"},
    {"ID_CContabil_Contas_a_Receber", "Compras / Vendas", "Contas a Receber:"},
    {"ID_CContabil_ICMS_a_Recuperar", "I.C.M.S.", "ICMS a Recuperar:"},
    {"ID_CContabil_ICMS_Sobre_Vendas", "I.C.M.S.", "ICMS Sobre Vendas:"},
    {"ID_CContabil_IPI_a_Recuperar", "I.P.I.", "IPI a Recuperar:"},
    {"ID_CContabil_IPI_Sobre_Vendas", "I.P.I.", "IPI Sobre Vendas:"},
    {"ID_CContabil_IPI_a_Recolher", "I.P.I.", "IPI a Recolher:"},
    {"ID_CContabil_ICMS_a_Recolher", "I.C.M.S.", "ICMS a Recolher:"},
    {"ID_CContabil_Estoque", "Estoque", "Estoque:"},
    {"ID_CContabil_Estoque_Em_Terceiros", "Estoque", "Estoque em Terceiros:"},
    {"ID_CContabil_CPV", "Estoque", "Custo Prod. Vendidos:"},
    {"ID_CContabil_Encerramento", "Encerramento", "Encerr. do Exercício:"},
    {"ID_CContabil_Lucros_do_Exercicio", "Encerramento", "Lucros do Exercício:"},
    {"ID_CContabil_Prejuizos_do_Exercicio", "Encerramento", "Prejuízos do Exercício:"},
    {"ID_CContabil_Transf_Estoque", "Transferência de Mercadorias", "Transferênca Estoque:"},
    {"ID_CContabil_Transf_ICMS", "Transferência de Mercadorias", "Transferência ICMS:"},
    {"ID_CContabil_Transf_IPI", "Transferência de Mercadorias", "Transferência IPI:"},
    {"ID_CContabil_Frete_Sobre_Vendas", "Frete", "Frete Sobre Vendas:"},
    {"ID_CContabil_Frete_Diversos", "Frete", "Frete Diversos:"},
    {"ID_CContabil_PIS_a_Recuperar", "PIS", "PIS a Recuperar:"},
    {"ID_CContabil_PIS_a_Recolher", "PIS", "PIS a Recolher:"},
    {"ID_CContabil_PIS_Sobre_Vendas", "PIS", "PIS Sobre Vendas:"},
    {"ID_CContabil_COFINS_a_Recuperar", "COFINS", "COFINS a Recuperar:"},
    {"ID_CContabil_COFINS_a_Recolher", "COFINS", "COFINS a Recolher:"},
    {"ID_CContabil_COFINS_Sobre_Vendas", "COFINS", "COFINS Sobre Vendas:"},
    {"ID_CContabil_Estoque_Sobras", "Estoque", "Sobras de Estoque:"},
    {"ID_CContabil_Estoque_Perdas", "Estoque", "Perdas de Estoque:"},
    {"ID_CContabil_Mat_de_Embalagem", "Estoque", "Mat. de Embalagem:"},
    {"ID_CContabil_Despesas_Diversas", "Diversos", "Despesas Diversas:"},
    {"ID_CContabil_ImpostoTransitorio", nullptr, "Impostos Transitórios:"},
    {"ID_CContabil_Venda_Imobilizado", nullptr, "Venda de Imobilizado:"},
};

// The boxes in the window's order, each with the page it stands on (the accounts do not fit one
// page); the accounts go into their box in the table's order.
constexpr std::pair<int, const char *> Grupos_Parametro[] = {
    {0, "Compras / Vendas"}, {0, "I.C.M.S."}, {0, "I.P.I."}, {0, "Encerramento"}, {1, "Estoque"}, {1, "Transferência de Mercadorias"},
    {2, "Frete"}, {2, "PIS"}, {2, "COFINS"}, {2, "Diversos"}};

} // namespace

// Fields and controls are made first, then the dataset's handlers, then the row is opened, so that
// onNewRecord and afterScroll are in place for whatever opening or including sets off.
// Navegar(true) follows to start in the browsing state, with the search buttons disabled.
TfrmCT_Parametro::TfrmCT_Parametro(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmCT_Parametro"));
    setWindowTitle(QStringLiteral("Cadastro de Parâmetros para Contabilidade"));
    Abrir_Tabela(cdsCT_Forma_Tributacao, QStringLiteral("SCT"), QStringLiteral("dspCT_Forma_Tributacao"),
                 QStringLiteral("Select *  From CT_Forma_Tributacao"));
    using FT = vx::FieldType;
    auto form = Formulario(cdsCT_Parametro);
    // Required but hidden: the user cannot fill it, so onNewRecord below has to.
    form.field({"ID_Empresa", "Empresa", FT::Integer, 0, vx::Required | vx::Hidden});
    auto paginas = form.layout().tabs(QStringLiteral("pcParametro"));
    vx::FieldForm contas(paginas.page(QStringLiteral("tbsContas"), QStringLiteral("Contas")), form.source());
    vx::FieldForm estoque(paginas.page(QStringLiteral("tbsEstoque"), QStringLiteral("Estoque")), form.source());
    vx::FieldForm outras(paginas.page(QStringLiteral("tbsOutras_Contas"), QStringLiteral("Outras Contas")), form.source());
    // Indexed by the page number in Grupos_Parametro: 0 is Contas, 1 Estoque, 2 Outras Contas. The
    // accountant's page stays out because it takes no accounts.
    vx::FieldForm *const paginas_contas[] = {&contas, &estoque, &outras};
    vx::FieldForm contador(paginas.page(QStringLiteral("tbsContador"), QStringLiteral("Contador")), form.source());

    auto centro = contas.row();
    // The row holds the centre's number; the read-only edit beside it is bound to no field and
    // shows what Mostrar_Descricoes or the search puts there.
    centro.field({"ID_Centro_Custo_Geral", "Centro Custo Geral", FT::Integer, 0, vx::Required | vx::Hidden});
    edtDescricao_Centro_Custo = centro.layout().field(QStringLiteral("Centro Custo Geral"), QStringLiteral("edtDescricao_Centro_Custo"), new QLineEdit);
    edtDescricao_Centro_Custo->setReadOnly(true);
    edtDescricao_Centro_Custo->setMinimumWidth(300);
    btnCentro_Custo = centro.layout().button(QStringLiteral("btnCentro_Custo"), QStringLiteral("..."), [this] { btnCentro_CustoClick(); });
    centro.stretch();
    auto taxas = contas.row();
    for (const char *taxa : {"Percentual_PIS", "Percentual_COFINS"}) {
        // string_view compares the characters; a bare == between two const char pointers would
        // compare addresses.
        vx::Field *f = taxas.field({taxa, taxa == std::string_view("Percentual_PIS") ? "Percentual PIS:" : "Percentual COFINS:", FT::BCD, 6});
        f->setPrecision(6, 2);
        f->setDisplayFormat(QStringLiteral("0.00"));
        taxas.calc(f)->setMaximumWidth(100);
    }
    dblkpID_CT_Forma_Tributacao = taxas.lookup({"ID_CT_Forma_Tributacao", "Forma de Tributação:", FT::Integer}, cdsCT_Forma_Tributacao,
                                               QStringLiteral("ID_CT_Forma_Tributacao"), QStringLiteral("Descricao_Forma_Tributacao"));
    taxas.stretch();

    // Sized before the rows are built because they are made in window order, not table order:
    // Encerramento, index 11, is filled before Estoque, index 8.
    Contas.resize(std::size(Contas_Parametro));
    const auto conta = [&](vx::FieldForm &onde, std::size_t i) {
        const Conta_Parametro &c = Contas_Parametro[i];
        TConta &t = Contas[i];
        t.Coluna = QString::fromLatin1(c.coluna);
        auto linha = onde.row();
        linha.edit({c.coluna, c.rotulo, FT::String, 20})->setReadOnly(true);
        t.Descricao = linha.layout().add(QStringLiteral("edtDescricao_") + t.Coluna.mid(12), new QLineEdit, QString());
        t.Descricao->setReadOnly(true);
        t.Descricao->setMinimumWidth(260);
        // i is captured by value, since the click comes after this call has returned. For
        // ID_CContabil_Estoque the button is named btnCContabil_Estoque.
        t.Botao = linha.layout().button(QStringLiteral("btn") + t.Coluna.mid(3), QStringLiteral("..."), [this, i] { btnContaClick(i); });
        // Enter can press an auto-default button in a Qt dialog; with the property off, Enter in a
        // field does not open a search.
        t.Botao->setAutoDefault(false);
        linha.stretch();
    };
    // The boxes are numbered across the pages, so Estoque, the fifth entry, is gbContas_5 although
    // it comes first on its page.
    for (std::size_t g = 0; g < std::size(Grupos_Parametro); ++g) {
        const auto &[pagina, grupo] = Grupos_Parametro[g];
        auto caixa = paginas_contas[pagina]->group(QStringLiteral("gbContas_") + QString::number(g + 1), QString::fromUtf8(grupo));
        // A full pass for each box gathers accounts that lie apart in the table: I.C.M.S. takes
        // indexes 2, 3 and 7.
        for (std::size_t i = 0; i < std::size(Contas_Parametro); ++i)
            if (Contas_Parametro[i].grupo && std::string_view(Contas_Parametro[i].grupo) == grupo)
                conta(caixa, i);
    }
    // The two accounts with a null grupo go straight onto the third page, below its boxes.
    for (std::size_t i = 0; i < std::size(Contas_Parametro); ++i)
        if (!Contas_Parametro[i].grupo)
            conta(outras, i);
    for (vx::FieldForm *pagina : paginas_contas)
        pagina->stretch();

    contador.edit({"Contabilista_Nome", "Contabilista", FT::String, 60})->setMinimumWidth(360);
    contador.edit({"Contabilista_CPF", "CPF", FT::String, 14});
    contador.edit({"Contabilista_CRC", "CRC", FT::String, 15});
    contador.edit({"Contabilista_Endereco", "Endereço", FT::String, 60})->setMinimumWidth(360);
    contador.edit({"Contabilista_Numero", "Número", FT::Integer});
    contador.edit({"Contabilista_Complemento", "Complemento", FT::String, 60})->setMinimumWidth(360);
    contador.edit({"Contabilista_Bairro", "Bairro", FT::String, 60})->setMinimumWidth(360);
    contador.edit({"Contabilista_EMail", "Email", FT::String, 100})->setMinimumWidth(360);
    // The accountant's columns the ECD file reads and no window shows.
    contador.field({"Contabilista_Telefone", "Telefone", FT::String, 20, vx::Hidden});
    contador.field({"Contabilista_Numero_Seq_CRC", "Sequência CRC", FT::String, 20, vx::Hidden});
    contador.field({"Contabilista_Data_Validade_CRC", "Validade CRC", FT::DateTime, 0, vx::Hidden});
    contador.field({"Contabilista_ID_Pais", "País", FT::Integer, 0, vx::Hidden});
    contador.field({"Contabilista_Codigo_Estado", "Estado", FT::Integer, 0, vx::Hidden});
    contador.stretch();
    form.stretch();
    btnCentro_Custo->setAutoDefault(false);

    cdsCT_Parametro.onNewRecord = [](vx::ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(frmMain->Empresa_Atual);
    };
    cdsCT_Parametro.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Descricoes(); };
    Abrir_Cadastro(QStringLiteral("SCT"), QStringLiteral("dspCT_Parametro"),
                   QStringLiteral("Select *  From CT_Parametro Where ID_Empresa = ") + vx::sqlNumber(frmMain->Empresa_Atual));
    Navegar(true);
    // Called here too, so that the edits match the row whether or not opening it set off a scroll.
    Mostrar_Descricoes();
}

// The "..." buttons and the taxation lookup only while the row is being included or altered.
void TfrmCT_Parametro::Navegar(bool Yesno)
{
    TfrmPadraoCadastro::Navegar(Yesno);
    // Covers a call that arrives before the constructor has made the buttons, when the pointers
    // used below are still null.
    if (!btnCentro_Custo)
        return;
    for (TConta &c : Contas)
        c.Botao->setEnabled(!Yesno);
    btnCentro_Custo->setEnabled(!Yesno);
    dblkpID_CT_Forma_Tributacao->setEnabled(!Yesno);
}

void TfrmCT_Parametro::FormShow()
{
    TfrmPadraoCadastro::FormShow();
    // The company keeps one row: once it exists there is nothing to include.
    if (cdsCT_Parametro.active() && !cdsCT_Parametro.isEmpty())
        btnIncluir->setVisible(false);
}

// The base class confirms first. If the window is still editing afterwards, the row was not
// accepted and "Incluir" is left as it is; otherwise a first included row hides it at once,
// without waiting for the next FormShow.
void TfrmCT_Parametro::btnconfirmarClick()
{
    TfrmPadraoCadastro::btnconfirmarClick();
    if (!Editando() && cdsCT_Parametro.active() && !cdsCT_Parametro.isEmpty())
        btnIncluir->setVisible(false);
}

// Searches an account for Contas[indice] and writes the code to the row and the description beside
// it. A search that ends with no code leaves the column as it was, unlike the cost centre's. The
// text is set here because changing a field does not run Mostrar_Descricoes.
void TfrmCT_Parametro::btnContaClick(std::size_t indice)
{
    if (!Editando() || indice >= Contas.size())
        return;
    // One search answers for every button: the mark says whose column takes its choice.
    Contas[indice].Marcada = true;
    TfrmCT_Procura_Plano_Conta procura(this);
    procura.Permitir_Multipla_Selecao_de_Contas_Contabeis = false;
    procura.Permitir_Selecao_de_Contas_Contabeis_Totalizadoras = false;
    vx::showModal(procura);
    const QString codigo = procura.ID_Conta_Contabil.trimmed();
    // The marks are cleared even when nothing was chosen; one left behind would make the next
    // search write its code to two columns.
    for (TConta &c : Contas) {
        if (c.Marcada && !codigo.isEmpty()) {
            cdsCT_Parametro.fieldByName(c.Coluna)->setAsString(codigo);
            c.Descricao->setText(procura.Descricao_Conta_Contabil);
        }
        c.Marcada = false;
    }
}

void TfrmCT_Parametro::btnCentro_CustoClick()
{
    if (!Editando())
        return;
    TfrmPG_Procura_Centro_Custo procura(this);
    vx::showModal(procura);
    // Closed without a choice, the centre is cleared (0 and no description).
    cdsCT_Parametro.fieldByName(QStringLiteral("ID_Centro_Custo_Geral"))->setAsInteger(procura.ID_Centro_Custo_Selecionado);
    edtDescricao_Centro_Custo->setText(procura.Descricao_CC_Selecionado);
}

void TfrmCT_Parametro::Mostrar_Descricoes()
{
    const bool vazia = !cdsCT_Parametro.active() || cdsCT_Parametro.isEmpty();
    Vetor_Dinamico_Padrao descricoes;
    if (!vazia) {
        QStringList partes;
        // The result has the shape Select (Select ...),(Select ...), one scalar subquery per
        // account in the order of Contas, so column i describes Contas[i]. A code not in the chart
        // gives a null in its place and the row still comes back. Company and code together must
        // be unique in CT_Plano_Conta, since a scalar subquery that returns two rows is an SQL
        // error.
        for (const TConta &c : Contas)
            partes << QStringLiteral("Select Descricao_Conta_Contabil From CT_Plano_Conta Where ID_Empresa = ")
                          + vx::sqlNumber(frmMain->Empresa_Atual) + QStringLiteral("   and ID_Conta_Contabil = ")
                          + vx::sqlText(cdsCT_Parametro.fieldByName(c.Coluna)->asString());
        descricoes = Select_Generico_Linha_Geral(QStringLiteral("Select (") + partes.join(QStringLiteral("),(")) + QStringLiteral(")"));
    }
    // Reached with no parameter row or when the select returned nothing. Returning here also
    // avoids reading the centre's number from a row that may not exist.
    if (descricoes.isEmpty()) {
        for (TConta &c : Contas)
            c.Descricao->clear();
        edtDescricao_Centro_Custo->clear();
        return;
    }
    // A list shorter than Contas blanks the remaining edits instead of being read past its end.
    for (std::size_t i = 0; i < Contas.size(); ++i)
        Contas[i].Descricao->setText(int(i) < descricoes.size() ? descricoes.at(int(i)) : QString());
    edtDescricao_Centro_Custo->setText(
        Retornar_Descricao_Centro_Custo(int(cdsCT_Parametro.fieldByName(QStringLiteral("ID_Centro_Custo_Geral"))->asInteger())));
}

void registerWindows_UfrmCT_Parametro()
{
    vx::registerWindow<TfrmCT_Parametro>(QStringLiteral("TfrmCT_Parametro"));
}
