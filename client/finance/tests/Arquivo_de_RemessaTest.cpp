// The remittance file's name and its save dialog: the name by letter, bank and day; the dialog in
// the layout's folder with that name, cancelled (no name) or confirmed (the full path); without a
// layout the message and the name the dialog last confirmed.

#include "client/finance/Arquivo_de_Remessa.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/system/Clock.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

using namespace vx::test;

TEST(Nome_do_Arquivo_de_Remessa, LetterBankToThreeDigitsDayWithoutZeroMonthToTwo)
{
    struct Caso {
        QChar letra;
        int banco;
        QDate dia;
        const char *nome;
    };
    const Caso casos[] = {
        {QLatin1Char('B'), 341, QDate(2024, 3, 5), "B341503.TXT"},
        {QLatin1Char('B'), 1, QDate(2024, 3, 5), "B001503.TXT"},
        {QLatin1Char('B'), 1, QDate(2024, 3, 15), "B0011503.TXT"},
        {QLatin1Char('A'), 237, QDate(2024, 11, 30), "A2373011.TXT"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Nome_do_Arquivo_de_Remessa(c.letra, c.banco, c.dia), QString::fromLatin1(c.nome));
}

namespace {

// Account 51 of company 1 is Itaú's (341), whose collection layout (species 1) writes to the
// folder the test sets; account 8 is a bank without layouts.
const char *const kLayouts = R"(
INSERT INTO FI_Banco (Numero_Registro_Banco, Nome_Fantasia_Banco) VALUES (341, 'Itaú'), (1, 'BB');
INSERT INTO FI_Conta_Grupo (ID_Conta_Grupo, Descr_Conta_Grupo) VALUES (2, 'Cobrança Simples');
INSERT INTO FI_Conta (ID_Empresa, ID_Conta, Descr_Conta, ID_Conta_Grupo, Numero_Registro_Banco) VALUES (1, 51, 'Itaú', 2, 341), (1, 8, 'BB', 2, 1);
INSERT INTO FI_Especie_Banco_Layout (ID_Especie_Banco_Layout, Descr_Especie_Banco_Layout) VALUES (1, 'Cobrança');
INSERT INTO FI_Banco_Layout (ID_Banco_Layout, Numero_Registro_Banco, ID_Especie_Banco_Layout, Remessa_ou_Retorno, Diretorio_Leitura_Gravacao)
  VALUES (1, 341, 1, 'REM', 'PASTA'), (2, 341, 1, 'RET', 'OUTRA');
)";

class Arquivo_de_Remessa : public RegistroTeste {
protected:
    Arquivo_de_Remessa() : RegistroTeste(QString::fromUtf8(kLayouts).replace(QStringLiteral("PASTA"), pasta.path()))
    {
        vx::setFixedNow(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    }
    ~Arquivo_de_Remessa() override { vx::resetNow(); }

    static inline QTemporaryDir pasta;
};

} // namespace

TEST_F(Arquivo_de_Remessa, TheDialogInTheLayoutsFolder_CancelGivesNoName_ConfirmThePath_NoLayoutTheLastConfirmed)
{
    session.server.grant({QStringLiteral("FI_Bordero")});
    TSugestao_Arquivo_Remessa sugestao;
    Modals modals;
    // No layout for the account's bank: the message, no dialog, no name yet.
    messages.expect(Information, QStringLiteral("Não Existe Layout Cadastrado para a Conta Informada!"));
    EXPECT_EQ(sugestao.Sugere_Nome_Arquivo_Remessa(nullptr, QLatin1Char('B'), 1, 8, 1), QString());
    messages.verify();

    modals.expect("sdNome_Sugerido_Arquivo_Remessa", [](QWidget &d) {
        auto &dialogo = dynamic_cast<QFileDialog &>(d);
        EXPECT_EQ(QDir(dialogo.directory()).canonicalPath(), QDir(pasta.path()).canonicalPath());
        EXPECT_EQ(QFileInfo(dialogo.selectedFiles().value(0)).fileName(), QStringLiteral("B341503.TXT"));
        EXPECT_EQ(dialogo.defaultSuffix(), QStringLiteral("REM"));
        reject(d);
    });
    EXPECT_EQ(sugestao.Sugere_Nome_Arquivo_Remessa(nullptr, QLatin1Char('B'), 1, 51, 1), QString());
    modals.verify();
    EXPECT_EQ(sugestao.Nome_Sugerido_Arquivo_Remessa, QStringLiteral("B341503.TXT"));

    modals.expect("sdNome_Sugerido_Arquivo_Remessa", [](QWidget &d) { accept(d); });
    const QString escolhido = sugestao.Sugere_Nome_Arquivo_Remessa(nullptr, QLatin1Char('B'), 1, 51, 1);
    modals.verify();
    EXPECT_EQ(QFileInfo(escolhido).fileName(), QStringLiteral("B341503.TXT"));
    EXPECT_EQ(QFileInfo(QFileInfo(escolhido).path()).canonicalFilePath(), QDir(pasta.path()).canonicalPath());

    // Again without a layout: the name the dialog last confirmed.
    messages.expect(Information, QStringLiteral("Não Existe Layout Cadastrado para a Conta Informada!"));
    EXPECT_EQ(sugestao.Sugere_Nome_Arquivo_Remessa(nullptr, QLatin1Char('B'), 1, 8, 1), escolhido);
    messages.verify();
}
