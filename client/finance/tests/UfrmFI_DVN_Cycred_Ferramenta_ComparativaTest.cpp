// The insurer limit comparison over the insurer sheets beside this file (cycred/, made by their
// script): the checks, the sheet's policy and heading row, the merge by CNPJ root with its three
// kinds of row, the same grid from .xls and .xlsx, and a sheet that is no workbook.

#include "client/finance/UfrmFI_DVN_Cycred_Ferramenta_Comparativa.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/files/IniFile.h"
#include "platform/widgets/DirectoryEdit.h"
#include "platform/widgets/StringGrid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Companies 1 and 2 in groups 1 and 10, company 3 in group 2. Customers with an insurer limit
// by root: 11111111 equal to the sheet, 22222222 above it, 33333333 in three copies (one
// differing), 66666666 and 77777777 not on the sheet (77777777 granted 0 there); 88888888 of
// group 2 and 99999999 without a limit are never compared.
const QString kComparativaFixture = QStringLiteral(R"(
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'Grupo Um'), (10, 'Grupo Dez'), (2, 'Grupo Dois');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, Nome_Fantasia_Empresa, Empresa_Disponivel, ID_Empresa_Grupo) VALUES
  (1, 'Matriz Ltda', 'MATRIZ', 'S', 1), (2, 'Dez Ltda', 'DEZ', 'S', 10), (3, 'Dois Ltda', 'DOIS', 'S', 2);
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Razao_Social, CNPJ_CPF, Limite_de_Credito_Seguradora) VALUES
  (1, 1, 'Igual Ltda', '11111111000191', 50000),
  (2, 1, 'Diferente Ltda', '22222222000191', 150000),
  (3, 1, 'Tres Copias SA', '33333333000191', 70000),
  (4, 2, 'Tres Copias SA - Dez', '33333333000272', 70000),
  (5, 1, 'Tres Copias SA - Filial', '33333333000353', 80000),
  (6, 2, 'Sexto Ltda', '66666666000166', 1000),
  (7, 1, 'Zerado SA', '77777777000177', 30000),
  (8, 3, 'Outro Grupo Ltda', '88888888000188', 5000),
  (9, 1, 'Sem Limite Ltda', '99999999000199', 0);
)");

// A file of the source tree.
QString fonte(const QString &relativo)
{
    QString raiz = qEnvironmentVariable("VX_SOURCE_DIR");
    if (raiz.isEmpty())
        raiz = QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(QStringLiteral("../../.."));
    return QDir(raiz).filePath(relativo);
}

QString amostra(const QString &nome) { return fonte(QStringLiteral("client/finance/tests/cycred/") + nome); }

class Ferramenta_Comparativa : public RegistroTeste {
protected:
    Ferramenta_Comparativa() : RegistroTeste(kComparativaFixture)
    {
        session.server.grant({"FI_DVN_Cycred_Ferramenta_Comparativa"});
        session.server.allowCompanies({1, 2, 3});
        w = std::make_unique<TfrmFI_DVN_Cycred_Ferramenta_Comparativa>(&session.main());
        showWindow(w.get());
    }

    void comparar(const QString &arquivo, const QString &apolice)
    {
        w->fneArquivo_a_Ser_Gerado->setText(arquivo);
        w->edtNumero_Apolice->setText(apolice);
        click(w->btnComparar);
    }

    QList<QStringList> grade() const
    {
        QList<QStringList> linhas;
        for (int r = 0; r < w->sgDiferencas->rowCount(); ++r)
            linhas << w->sgDiferencas->rowTexts(r);
        return linhas;
    }

    std::unique_ptr<TfrmFI_DVN_Cycred_Ferramenta_Comparativa> w;
};

const QStringList kCabecalhos = {"Empresa", "Cliente", "CNPJ/CPF", "Limite-Cadastro", "Montante Concedido"};

} // namespace

TEST_F(Ferramenta_Comparativa, ANameAndAPolicyAreAskedFor_AFolderIsNoName)
{
    EXPECT_EQ(w->windowTitle(), "CYCRED - Ferramenta Comparativa de Limites de Crédito Seguradora");
    EXPECT_EQ(w->edtNumero_Apolice->maxLength(), 9);
    const int larguras[] = {155, 249, 116, 109, 102};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(w->sgDiferencas->columnWidth(c), larguras[c]) << c;
    for (const QString &nome : {QString(), QStringLiteral("C:\\Vandrelux\\DVN\\"), vx::systemPath(QStringLiteral("DVN")) + QLatin1Char('/'),
                                session.systemFolder()}) {
        messages.expect(Information, "Obrigatório informar o nome do arquivo à ser Comparado");
        comparar(nome, QStringLiteral("123456789"));
        messages.verify();
    }
    messages.expect(Information, "Obrigatório informar o número da apólice");
    comparar(amostra(QStringLiteral("comparacao.xlsx")), QStringLiteral("  "));
    messages.verify();
}

// One root equal, one above the sheet, three copies of which one differs, one granted 0 (a
// register-only row), a row without root, two rows of one root without customer.
TEST_F(Ferramenta_Comparativa, TheMergeGivesTheThreeKindsOfRow_TheSameFromXlsAndXlsx)
{
    const QList<QStringList> esperadas = {
        kCabecalhos,
        {"Grupo Vandrelux/QTV", "SEM RAIZ COMERCIO", "00000000000000", "0,00", "0,00"},
        {"MATRIZ", "Diferente Ltda", "22222222000191", "150.000,00", "100.000,00"},
        {"MATRIZ", "Tres Copias SA - Filial", "33333333000353", "80.000,00", "70.000,00"},
        {"Grupo Vandrelux/QTV", "DUPLA PRIMEIRA", "55555555000155", "0,00", "9.000,00"},
        {"DEZ", "Sexto Ltda", "66666666000166", "1.000,00", "0,00"},
        {"MATRIZ", "Zerado SA", "77777777000177", "30.000,00", "0,00"},
    };
    for (const char *arquivo : {"comparacao.xlsx", "comparacao.xls"}) {
        SCOPED_TRACE(arquivo);
        // The policy in B3 is "123456789 ": compared trimmed.
        comparar(amostra(QString::fromLatin1(arquivo)), QStringLiteral("123456789"));
        EXPECT_EQ(grade(), esperadas);
    }
    EXPECT_EQ(w->sgDiferencas->fixedRows(), 1);
}

TEST_F(Ferramenta_Comparativa, WithoutDifferenceTheHeadingsStandOverOneEmptyRow)
{
    session.server.exec(QStringLiteral("DELETE FROM PG_Terceiro WHERE ID_Terceiro <> 1;"));
    comparar(amostra(QStringLiteral("iguais.xlsx")), QStringLiteral("123456789"));
    EXPECT_EQ(grade(), (QList<QStringList>{kCabecalhos, {"", "", "", "", ""}}));
}

// Another policy, a sheet without the heading row and a file that is no workbook leave the grid
// as it was.
TEST_F(Ferramenta_Comparativa, AnotherPolicyNoHeadingRowOrNoWorkbookLeaveTheGridAsItWas)
{
    comparar(amostra(QStringLiteral("comparacao.xlsx")), QStringLiteral("123456789"));
    const QList<QStringList> antes = grade();
    ASSERT_EQ(antes.size(), 7);

    messages.expect(Information, "Esta Planilha Não é a CYCRED Válida. Verifique!!!");
    comparar(amostra(QStringLiteral("sem_cabecalho.xlsx")), QStringLiteral("a123"));
    messages.verify();
    EXPECT_EQ(grade(), antes);

    messages.expect(Information, "Planilha sem o cabeçalho N.º Contribuinte na coluna B. Verifique!!!");
    comparar(amostra(QStringLiteral("sem_cabecalho.xlsx")), QStringLiteral("A123"));
    messages.verify();
    EXPECT_EQ(grade(), antes);

    const QString texto = QDir(session.systemFolder()).filePath(QStringLiteral("limites.xls"));
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Razao;CNPJ;Limite\n");
    f.close();
    messages.expect(Error, "Não foi possível ler a planilha \"limites.xls\": não é uma planilha do Excel (.xls ou .xlsx).");
    comparar(texto, QStringLiteral("123456789"));
    messages.verify();
    EXPECT_EQ(grade(), antes);
}

// ---- The demo ----

// The sample sheet the demo puts in the system folder's DVN against the demo's customers:
// Estampados Zeta missing from it (and Laminação Beta, whose limit the finance position's demo
// sets in both companies), Metalúrgica Gama's southern branch holding another limit than granted,
// a buyer without customer.
TEST(Ferramenta_Comparativa_Demo, TheSampleSheetShowsOneOfEachKindOfRow)
{
    ClientSession session{QString()};
    session.loadDemo(1);
    Messages messages;
    TfrmFI_DVN_Cycred_Ferramenta_Comparativa w(&session.main());
    showWindow(&w);
    w.fneArquivo_a_Ser_Gerado->setText(fonte(QStringLiteral("scripts/dvn/CYCRED_Limites_Concedidos.xlsx")));
    w.edtNumero_Apolice->setText(QStringLiteral("987654321"));
    click(w.btnComparar);
    ASSERT_EQ(w.sgDiferencas->rowCount(), 6);
    EXPECT_EQ(w.sgDiferencas->rowTexts(1), (QStringList{"Vandrelux Matriz", "Estampados Zeta Indústria Ltda", "00123456000149", "60.000,00", "0,00"}));
    EXPECT_EQ(w.sgDiferencas->rowTexts(2), (QStringList{"Vandrelux Matriz", "Laminação Beta S.A.", "44555666000181", "40.000,00", "0,00"}));
    EXPECT_EQ(w.sgDiferencas->rowTexts(3), (QStringList{"Vandrelux Filial Sul", "Laminação Beta S.A.", "44555666000181", "40.000,00", "0,00"}));
    EXPECT_EQ(w.sgDiferencas->rowTexts(4),
              (QStringList{"Vandrelux Filial Sul", "Metalúrgica Gama Indústria e Comércio Ltda", "55667788000267", "60.000,00", "120.000,00"}));
    EXPECT_EQ(w.sgDiferencas->rowTexts(5), (QStringList{"Grupo Vandrelux/QTV", "FUNDICAO SIGMA LTDA", "99887766000110", "0,00", "45.000,00"}));
}
