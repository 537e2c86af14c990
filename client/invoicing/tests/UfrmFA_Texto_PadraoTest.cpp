// The standard invoice texts: the fill-in form of a template (labels and boxes at their places,
// the rows collected by top), the register's return of the filled text, and its button shown
// only to the invoice window.

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/invoicing/UfrmFA_Preenchimento_Texto_Padrao.h"
#include "client/invoicing/UfrmFA_Texto_Padrao.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace vx::test;

namespace {

// Company 1's templates: 7 the order and its date, 8 three lines (the second of one character),
// 9 one run of "?" alone; 10 belongs to company 2.
const QString kTPFixture = QStringLiteral(R"(
INSERT INTO FA_Texto_Padrao (ID_Texto_Padrao, ID_Empresa, Descricao_Res_Texto_Padrao, Texto_Padrao_Linha01, Texto_Padrao_Linha02,
                             Texto_Padrao_Linha03) VALUES
  (7, 1, 'Pedido', '  Pedido ????? de ??/??/????  ', NULL, NULL),
  (8, 1, 'Lote', 'Lote ???', 'X', 'Peso ?? t'),
  (9, 1, 'Livre', '???', NULL, NULL),
  (10, 2, 'Outra empresa', 'Texto', NULL, NULL);
)");

class TextoPadrao : public RegistroTeste {
protected:
    TextoPadrao() : RegistroTeste(kTPFixture) { session.server.grant({QStringLiteral("FA_Texto_Padrao")}); }

    struct TPPeca {
        QString texto; // a label's text; empty for a box
        int x, largura, y;
    };
    static std::vector<TPPeca> pecas(const TfrmFA_Preenchimento_Texto_Padrao &p)
    {
        std::vector<TPPeca> r;
        for (const auto &c : p.Componentes()) {
            const QRect g = c.widget()->geometry();
            r.push_back({c.Rotulo ? c.Rotulo->text() : QString(), g.x(), g.width(), g.y()});
        }
        return r;
    }
};

} // namespace

TEST_F(TextoPadrao, FillIn_LabelsAndBoxesAtTheirPlaces_OkJoinsTheRow)
{
    TfrmFA_Preenchimento_Texto_Padrao p;
    p.Array_Texto_Padrao[0] = QStringLiteral("  Pedido ????? de ?\?/?\?/????  ");
    p.Array_Texto_Padrao[2] = QStringLiteral("???");
    p.Array_Texto_Padrao[3] = QStringLiteral("X");
    p.Montar_Formulario();
    const std::vector<TPPeca> esperadas = {
        {"Pedido ", 8, 64, 25}, {"", 72, 47, 25}, {" de ", 120, 40, 25}, {"", 160, 23, 25}, {"/", 184, 16, 25},
        {"", 200, 23, 25},      {"/", 224, 16, 25}, {"", 240, 39, 25},  {"", 8, 31, 75},
    };
    const std::vector<TPPeca> feitas = pecas(p);
    ASSERT_EQ(feitas.size(), esperadas.size());
    for (size_t i = 0; i < feitas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(feitas[i].texto, esperadas[i].texto);
        EXPECT_EQ(feitas[i].x, esperadas[i].x);
        EXPECT_EQ(feitas[i].largura, esperadas[i].largura);
        EXPECT_EQ(feitas[i].y, esperadas[i].y);
        EXPECT_EQ(p.Componentes()[i].Numero, int(i) + 1);
    }
    const auto caixas = p.Caixas();
    ASSERT_EQ(caixas.size(), 5u);
    EXPECT_EQ(caixas[0]->maxLength(), 5);
    EXPECT_FALSE(caixas[0]->hasFrame());
    const char *digitados[] = {"12345", "01", "02", "2016", "abc"};
    for (size_t i = 0; i < caixas.size(); ++i)
        typeText(caixas[i], QString::fromLatin1(digitados[i]));
    p.btnOkClick();
    EXPECT_EQ(p.mmRetorno->toPlainText(), QStringLiteral("Pedido 12345 de 01/02/2016\nabc"));
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_LE(p.width(), 1280);
    EXPECT_LE(p.height(), 800);
}

TEST_F(TextoPadrao, FillIn_ALastCharacterAfterTextIsItsOwnWidth_ALineOfOneCharacterGivesNothing)
{
    TfrmFA_Preenchimento_Texto_Padrao p;
    p.Array_Texto_Padrao[0] = QStringLiteral("Peso ?? t");
    p.Array_Texto_Padrao[1] = QStringLiteral(" ? ");
    p.Montar_Formulario();
    const std::vector<TPPeca> feitas = pecas(p);
    ASSERT_EQ(feitas.size(), 3u);
    EXPECT_EQ(feitas[0].largura, 48);  // "Peso " followed by more: 8 x (5 + 1)
    EXPECT_EQ(feitas[2].texto, QStringLiteral(" t"));
    EXPECT_EQ(feitas[2].largura, 16);  // two characters ending the line: 8 x 2
    EXPECT_EQ(feitas[2].x, 8 * (1 + 6 + 3));
}

TEST_F(TextoPadrao, Register_FromTheMenu_HasNoReturnButton_AndListsTheCompanysTemplates)
{
    auto w = abrir<TfrmFA_Texto_Padrao>();
    EXPECT_FALSE(w->btnRetornar_Texto->isVisible());
    EXPECT_EQ(coluna(w->cdsFA_Texto_Padrao, QStringLiteral("ID_Texto_Padrao")), QStringList({"7", "8", "9"}));
    EXPECT_FALSE(w->pcPadrao->isTabVisible(w->pcPadrao->indexOf(w->tbsTeste)));
    click(w.get(), "btnIncluir");
    replaceText(w.get(), "dbedtDescricao_Res_Texto_Padrao", QStringLiteral("Frete"));
    messages.expect(Information, QStringLiteral("Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Linha 1 antes de prosseguir"));
    click(w.get(), "btnconfirmar");
    replaceText(w.get(), "dbedtTexto_Padrao_Linha01", QStringLiteral("Frete ???"));
    click(w.get(), "btnconfirmar");
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Empresa FROM FA_Texto_Padrao WHERE Descricao_Res_Texto_Padrao = 'Frete'")), QStringLiteral("1"));
}

TEST_F(TextoPadrao, AbreDigitacao_ReturnsTheFilledText_BlankGivesZero)
{
    Modals modals;
    modals.expect<TfrmFA_Preenchimento_Texto_Padrao>("TfrmFA_Preenchimento_Texto_Padrao", [](TfrmFA_Preenchimento_Texto_Padrao &p) {
        const auto caixas = p.Caixas();
        ASSERT_EQ(caixas.size(), 4u);
        const char *digitados[] = {"12345", "01", "02", "2016"};
        for (size_t i = 0; i < caixas.size(); ++i)
            typeText(caixas[i], QString::fromLatin1(digitados[i]));
        click(p.btnOk);
    });
    TfrmFA_Texto_Padrao w(&session.main());
    w.ID_Texto_Padrao = 7;
    w.Abre_Digitacao();
    EXPECT_EQ(w.ID_Texto_Padrao, 7);
    EXPECT_EQ(w.Texto_Padrao_NF, QStringList({"Pedido 12345 de 01/02/2016"}));

    modals.expect<TfrmFA_Preenchimento_Texto_Padrao>("TfrmFA_Preenchimento_Texto_Padrao",
                                                     [](TfrmFA_Preenchimento_Texto_Padrao &p) { click(p.btnOk); });
    w.ID_Texto_Padrao = 9;
    w.Abre_Digitacao();
    EXPECT_EQ(w.ID_Texto_Padrao, 0);

    modals.expect<TfrmFA_Preenchimento_Texto_Padrao>("TfrmFA_Preenchimento_Texto_Padrao", [](TfrmFA_Preenchimento_Texto_Padrao &p) {
        typeText(p.Caixas().front(), QStringLiteral("99"));
        click(p.btnCancelar);
    });
    w.ID_Texto_Padrao = 8;
    w.Abre_Digitacao();
    EXPECT_EQ(w.ID_Texto_Padrao, 0) << "Cancelar returns no text";
    EXPECT_TRUE(w.Texto_Padrao_NF.isEmpty());

    w.ID_Texto_Padrao = 10; // another company's template is not found
    w.Abre_Digitacao();
    EXPECT_EQ(w.ID_Texto_Padrao, 0);
    modals.verify();
}
