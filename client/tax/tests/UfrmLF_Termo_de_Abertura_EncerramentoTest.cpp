// The opening and closing terms: the checks, the padded fields, the texts of the term, the pages
// in words, the date in upper case, and a company without its own third party.

#include "client/tax/UfrmLF_Termo_de_Abertura_Encerramento.h"
#include "client/tax/tests/Livros_FiscaisTeste.h"

#include "platform/widgets/WindowRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Adds to rows the server already holds: the UPDATE needs a company with ID 1 and would change
// nothing without it. The municipality goes in first so that the company can point to it. The
// third party carries the same CNPJ as the company, and the "nothing to print" case comes from
// deleting that row. CNPJ and CPF are stored as bare digits, while the RG already has its
// punctuation.
const QString kEmpresa = QStringLiteral(R"(
INSERT INTO PG_Municipio (ID_Pais, Codigo_Estado, ID_Municipio, Nome_Municipio) VALUES (55, 35, 1, 'São Paulo');
UPDATE PG_Empresa SET CNPJ_Empresa = '12345678000195', Inscricao_Estadual_Empresa = '110042490114', ID_Municipio = 1,
  Endereco_Empresa = 'Rua das Indústrias', Numero_Empresa = 500, Bairro_Empresa = 'Centro', Registro_Junta_Comercial = '35200012345',
  Nome_Representante_Legal = 'Marta Siqueira', CRC_Representante_Legal = '1SP123456', Nome_do_Socio_Responsavel = 'Paulo Vandre',
  RG_do_Socio_Responsavel = '12.345.678-9', CPF_do_Socio_Responsavel = '12345678909' WHERE ID_Empresa = 1;
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, Nome_Fantasia, ID_Pais, Codigo_Estado, CNPJ_CPF) VALUES
  (3001, 1, 'Vandrelux Aços Planos Ltda', 'Vandrelux', 55, 35, '12345678000195');
)");

// Shares one prepared company between the tests, each of which gets a fresh fixture and so may
// delete rows without affecting the others.
class Termo : public Livros_FiscaisTeste {
protected:
    Termo() : Livros_FiscaisTeste(false)
    {
        session.server.exec(kEmpresa);
        // The right is named without the TfrmLF_ prefix that the window registry uses for the same
        // form.
        session.server.grant({QStringLiteral("Termo_de_Abertura_Encerramento")});
    }

    // Opens the form with every field filled, so that a test changes only what it is about. The
    // caller owns the window and must keep the pointer while it uses the widgets.
    std::unique_ptr<TfrmLF_Termo_de_Abertura_Encerramento> abrir(const QString &termo, const QString &total)
    {
        auto w = vx::WindowRegistry::instance().create<TfrmLF_Termo_de_Abertura_Encerramento>(
            QStringLiteral("TfrmLF_Termo_de_Abertura_Encerramento"), &session.main());
        showWindow(w.get());
        escolher(w->cbTipo_de_Documento, QStringLiteral("Saída"));
        escolher(w->cbTipo_de_Termo, termo);
        w->edtNumero_de_Ordem->setText(QStringLiteral("3"));
        // setText moves no focus, so the exit handler is called by hand; it pads "3" to "00003".
        w->edtNumero_de_OrdemExit();
        // The blanks are deliberate: the opening term has to print "FOLHA: 2" without them.
        w->edtPagina_Inicial_Impressao->setText(QStringLiteral(" 2 "));
        w->edtQtde_Total_de_Paginas->setText(total);
        w->edtQtde_Total_de_PaginasExit();
        // Typed in lower case, accents included, so that the printed upper case must come from the
        // form.
        w->edtData_por_Extenso->setText(QStringLiteral("são paulo, 1 de março de 2026"));
        return w;
    }

    static vx::report::PageModel imprimir(TfrmLF_Termo_de_Abertura_Encerramento &w) { return Paginas_da_Previa(w.btnImprimir); }
};

TEST_F(Termo, Opening_PrintsEveryTextOfTheTerm)
{
    auto w = abrir(QStringLiteral("Abertura"), QStringLiteral("120"));
    EXPECT_EQ(w->edtQtde_Total_de_Paginas->text(), QStringLiteral("00120"));
    EXPECT_EQ(w->edtNumero_de_Ordem->text(), QStringLiteral("00003"));
    const vx::report::PageModel paginas = imprimir(*w);
    // An ASSERT, because page(0) below is read only if there is a page.
    ASSERT_EQ(paginas.pageCount(), 1);
    const auto &p = paginas.page(0);
    EXPECT_EQ(p.text("qrlRegistro_de_Entrada_ou_Saida"), QStringLiteral("REGISTRO DE SAÍDAS"));
    EXPECT_EQ(p.text("qrlFolha"), QStringLiteral("FOLHA: 2"));
    EXPECT_EQ(p.text("qrlTermo_de_Abertura_Encerramento"), QStringLiteral("TERMO DE ABERTURA"));
    EXPECT_EQ(p.text("qrlNumero_de_Ordem"), QStringLiteral("Nº de Ordem 00003"));
    // The figure keeps its padding while the words come from the number: 00120 gives CENTO E
    // VINTE.
    EXPECT_EQ(p.text("qrlPrimeira_Linha_do_Livro"), QStringLiteral("Contém este livro 00120 (CENTO E VINTE)"));
    EXPECT_EQ(p.text("qrlSegunda_Linha_do_Livro"), QStringLiteral("folhas(s) numeradas tipograficamente, do nº 1 ao nº 00120 e"));
    EXPECT_EQ(p.text("qrlTerceira_Linha_do_Livro"),
              QStringLiteral("servirá para o lançamento das operações próprias do estabelecimento do contribuinte"));
    EXPECT_EQ(p.text("qrdbRazao_Social_da_Empresa"), QStringLiteral("Vandrelux Aços Planos Ltda"));
    EXPECT_EQ(p.text("qrdbNome_Municipio"), QStringLiteral("São Paulo"));
    // kEmpresa supplies only state code 35, so this name has to be looked up in rows the server
    // already has.
    EXPECT_EQ(p.text("qrdbNome_Estado"), QStringLiteral("São Paulo"));
    // The stored digits 12345678000195 get their mask on printing, as does the CPF below.
    EXPECT_EQ(p.text("qrlCNPJ"), QStringLiteral("C.N.P.J. nº: 12.345.678/0001-95"));
    EXPECT_EQ(p.text("qrdbRegistro_Junta_Comercial"), QStringLiteral("35200012345"));
    EXPECT_EQ(p.text("qrlData_Extenso"), QStringLiteral("SÃO PAULO, 1 DE MARÇO DE 2026"));
    EXPECT_EQ(p.text("qrlCRC"), QStringLiteral("REGISTRO NO C.R.C Nº 1SP123456"));
    EXPECT_EQ(p.text("qrlRG_Socio_Responsavel"), QStringLiteral("RG: 12.345.678-9"));
    EXPECT_EQ(p.text("qrlCPF_do_Socio_Responsavel"), QStringLiteral("CPF: 123.456.789-09"));
}

TEST_F(Termo, Closing_PrintsTheTotalAsItsPage)
{
    auto w = abrir(QStringLiteral("Encerramento"), QStringLiteral("120"));
    const vx::report::PageModel paginas = imprimir(*w);
    ASSERT_EQ(paginas.pageCount(), 1);
    // The first page typed was 2, yet the closing term shows the padded total, since it stands on
    // the last page.
    EXPECT_EQ(paginas.page(0).text("qrlFolha"), QStringLiteral("FOLHA: 00120"));
    EXPECT_EQ(paginas.page(0).text("qrlTermo_de_Abertura_Encerramento"), QStringLiteral("TERMO DE ENCERRAMENTO"));
    // Only the verb changes with the term: "servirá para" when opening, "serviu para" when
    // closing.
    EXPECT_TRUE(paginas.page(0).text("qrlTerceira_Linha_do_Livro").startsWith(QStringLiteral("serviu para")));
}

// Runs three refusals on one window, each step repairing the previous fault so that only the next
// one can stop the print. Every message is expected before the click that raises it.
TEST_F(Termo, AnEmptyField_ATotalThatIsNoNumber_AndACompanyWithoutItsOwnRow_PrintNothing)
{
    auto w = abrir(QStringLiteral("Abertura"), QStringLiteral("120"));
    w->edtData_por_Extenso->clear();
    messages.expect(Information, "Todos os campos devem ser preenchidos!");
    Modals modals; // a preview would fail the test
    click(w->btnImprimir);
    messages.verify();
    w->edtData_por_Extenso->setText(QStringLiteral("x"));
    // The exit handler is not called here, so the raw text reaches the print button and the error
    // quotes '12a' unpadded.
    w->edtQtde_Total_de_Paginas->setText(QStringLiteral("12a"));
    messages.expect(Error, "'12a' não é um número inteiro válido");
    click(w->btnImprimir);
    messages.verify();
    w->edtQtde_Total_de_Paginas->setText(QStringLiteral("12"));
    // The company itself stays and the window is already open, so the refusal shows that the third
    // party is looked up at the time of printing.
    session.server.exec(QStringLiteral("DELETE FROM PG_Terceiro WHERE ID_Terceiro = 3001"));
    messages.expect(Information, "Não Existem Informações a Serem Impressas com os Parâmetros Atuais");
    click(w->btnImprimir);
    messages.verify();
}

// Uses a session of its own with the demo data instead of the fixture's company. Neither combo box
// is set, so the print relies on the form's initial choices. The window is declared last and is
// therefore destroyed before the session it was built on.
TEST(Termo_Demo, TheDemoCompanyPrintsItsRepresentativeAndPartner)
{
    ClientSession session;
    session.loadDemo();
    Messages messages;
    TfrmLF_Termo_de_Abertura_Encerramento w(&session.main());
    showWindow(&w);
    w.edtNumero_de_Ordem->setText(QStringLiteral("1"));
    w.edtPagina_Inicial_Impressao->setText(QStringLiteral("1"));
    w.edtQtde_Total_de_Paginas->setText(QStringLiteral("200"));
    w.edtData_por_Extenso->setText(QStringLiteral("São Paulo, 30 de novembro de 2026"));
    const vx::report::PageModel paginas = Paginas_da_Previa(w.btnImprimir);
    ASSERT_EQ(paginas.pageCount(), 1);
    EXPECT_EQ(paginas.page(0).text("qrlCPF_do_Socio_Responsavel"), QStringLiteral("CPF: 529.982.247-25"));
    EXPECT_EQ(paginas.page(0).text("qrdbNome_do_Socio_Responsavel"), QStringLiteral("Ricardo Vandrelux"));
    EXPECT_EQ(paginas.page(0).text("qrlCRC"), QStringLiteral("REGISTRO NO C.R.C Nº SP-123456/O-7"));
    // No exit handler ran in this test, so the total prints as typed, 200 rather than 00200.
    EXPECT_EQ(paginas.page(0).text("qrlPrimeira_Linha_do_Livro"), QStringLiteral("Contém este livro 200 (DUZENTOS)"));
}

} // namespace
