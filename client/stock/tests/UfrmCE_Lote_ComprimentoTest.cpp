// The lot lengths register and its search: the list empty until asked, the lot handed by the
// lot register, the searches by warehouse, third party and lot, the criterion check, the
// lengths grid and the register's read-only toolbar and keys.

#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Lote_Comprimento.h"
#include "client/stock/UfrmProcura_CE_Lote_Comprimento.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/PublicFields.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace vx::test;

namespace {

// Lot A000123 has three lengths in warehouse 3 and one in warehouse 1 (third party 100); lot
// A000124 one length in warehouse 3 held for third party 200; lot B000005 is of company 2.
const QString kLoteComprimentoFixture = QStringLiteral(R"(
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (100, 1, 'Usina', 'Usina Siderúrgica SA'), (200, 1, 'Cliente', 'Cliente Ltda');
INSERT INTO PG_Almoxarifado (ID_Almoxarifado, Nome_Almoxarifado) VALUES (1, 'Matéria-Prima'), (3, 'Estoque');
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Descricao_Lote) VALUES
  (1, 'A', 123, 'CHAPA 1,50 X 1200'), (1, 'A', 124, 'CHAPA 2,00 X 1000'), (1, 'A', 125, 'SEM COMPRIMENTOS'),
  (2, 'B', 5, 'DA FILIAL');
INSERT INTO CE_Lote_Comprimento (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Lote_Comprimento,
                                 Saldo_Atual_Lote_Compr, Cod_Unid_Lote_Compr, Valor_Atual_Lote_Compr, Data_Entr_Lote_Compr,
                                 Qtde_Tot_Entr_Lote_Compr, Vlr_Tot_Entr_Lote_Compr, Dt_Ult_Movto_Lote_Compr) VALUES
  (1, 'A', 123, 3, 100, 3000, 2.9, 'TON', 14935.5, '2024-04-02 08:00:00', 2.9, 14935.5, '2024-04-02 08:00:00'),
  (1, 'A', 123, 3, 100, 2500, 2.1, 'TON', 10815, '2024-04-02 08:00:00', 2.1, 10815, '2024-04-05 10:00:00'),
  (1, 'A', 123, 3, 100, 2000, 1.2, 'TON', 6180, '2024-04-02 08:00:00', 1.2, 6180, '2024-04-05 10:00:00'),
  (1, 'A', 123, 1, 100, 3000, 1.1, 'TON', 5665, '2024-04-02 08:00:00', 1.1, 5665, '2024-04-02 08:00:00'),
  (1, 'A', 124, 3, 200, 1000, 0.5, 'TON', 2500, '2024-04-03 08:00:00', 0.5, 2500, '2024-04-03 08:00:00'),
  (2, 'B', 5, 3, 100, 1000, 0.5, 'TON', 2500, '2024-04-03 08:00:00', 0.5, 2500, '2024-04-03 08:00:00');
)");

// The third-party search of the general registers, standing in for this target.
class SubstitutaTerceiroComprimento {
public:
    // The registry is one shared instance, so the entry made here stays for the whole process
    // until the destructor takes it out. The object must exist before a test presses the button
    // that opens the third-party search.
    SubstitutaTerceiroComprimento()
    {
        vx::WindowRegistry::instance().add(QStringLiteral("TfrmProcura_Terceiro_Grid"), [](QWidget *dono) -> QWidget * {
            // The caller's widget becomes the Qt parent. The object name repeats the registered
            // name because the test waits for the modal window under that name.
            auto *janela = new QDialog(dono);
            janela->setObjectName(QStringLiteral("TfrmProcura_Terceiro_Grid"));
            vx::takeEveryProperty(janela);
            return janela;
        });
    }
    ~SubstitutaTerceiroComprimento() { vx::WindowRegistry::instance().remove(QStringLiteral("TfrmProcura_Terceiro_Grid")); }
};

class LoteComprimento : public RegistroTeste {
protected:
    // The base class gets the rows for its database. The grant on "CE" follows in the body, when
    // the session already exists, and so comes before any window a test opens.
    LoteComprimento() : RegistroTeste(kLoteComprimentoFixture) { session.server.grant({"CE"}); }

    // With the defaults no lot is handed over and the window opens with an empty list; abrir("A",
    // 123) opens it on that lot. The properties are set before the window is shown, so they are in
    // place when it loads. The caller owns the window, and deleting it also detaches it from its
    // Qt parent.
    std::unique_ptr<TfrmCE_Lote_Comprimento> abrir(const QString &serie = {}, int lote = 0)
    {
        auto w = std::make_unique<TfrmCE_Lote_Comprimento>(&session.main());
        if (lote > 0) {
            w->setProperty("Serie_Lote_Atual", serie);
            w->setProperty("ID_Lote_Atual", lote);
        }
        showWindow(w.get());
        return w;
    }

    // One search through the dialog; drive fills it and presses "Filtrar".
    void filtrar(TfrmCE_Lote_Comprimento &w, const std::function<void(TfrmProcura_CE_Lote_Comprimento &)> &drive)
    {
        // The expectation has to be queued before the click: the dialog is modal, so drive runs
        // while the click is still in progress. The verify afterwards fails the test if the dialog
        // never opened.
        modals.expect<TfrmProcura_CE_Lote_Comprimento>("TfrmProcura_CE_Lote_Comprimento", drive);
        click(&w, "btnFiltrar");
        modals.verify();
    }

    // Turns each row into lot/warehouse/third party, for instance "A000123/3/Usina Siderúrgica
    // SA". The loop leaves the dataset at its end, so a test that goes on to read the current row
    // has to locate one first.
    static QStringList linhas(TfrmCE_Lote_Comprimento &w)
    {
        QStringList l;
        vx::ClientDataSet &ds = w.cdsCE_Lote_Compr_Distinct;
        for (ds.first(); !ds.eof(); ds.next())
            l << ds.fieldByName("Numero_de_Lote")->asString() + "/" + ds.fieldByName("ID_Almoxarifado")->asString() + "/"
                     + ds.fieldByName("Razao_Social")->asString();
        // Sorting makes the comparison independent of the order in which the rows were delivered.
        l.sort();
        return l;
    }

    Modals modals;
};

} // namespace

TEST_F(LoteComprimento, DoMenu_ListaVazia_BarraSomenteDeConsulta)
{
    modals.expect<TfrmCE_Lote_Comprimento>("TfrmCE_Lote_Comprimento", [](TfrmCE_Lote_Comprimento &w) {
        EXPECT_EQ(w.windowTitle(), "Cadastro de Lotes/Comprimentos");
        // Active and empty are separate checks: the dataset must be open without rows, not merely
        // closed.
        EXPECT_TRUE(w.cdsCE_Lote_Compr_Distinct.active());
        EXPECT_TRUE(w.cdsCE_Lote_Compr_Distinct.isEmpty());
        // Qt keeps enabled and visible apart, and a hidden button may still be enabled, so both
        // states are checked.
        for (QToolButton *b : {w.btnIncluir, w.btnExcluir, w.btnAlterar, w.btnconfirmar, w.btnCancelar}) {
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
            EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
        }
        EXPECT_TRUE(w.btnFiltrar->isVisible());
        EXPECT_TRUE(w.btnPrimeiro->isVisible());
    });
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmCE_Lote_Comprimento"), nullptr);
    modals.verify();
}

TEST_F(LoteComprimento, DoCadastroDeLotes_OLoteESeusComprimentos)
{
    // Lot 125 exists in CE_Lote but has no row in CE_Lote_Comprimento, so asking for it lists
    // nothing.
    auto vazio = abrir("A", 125);
    EXPECT_TRUE(vazio->cdsCE_Lote_Compr_Distinct.isEmpty());

    // The four lengths of lot 123 collapse into two rows, one per warehouse and third party: three
    // lengths in warehouse 3 and one in warehouse 1.
    auto w = abrir("A", 123);
    EXPECT_EQ(linhas(*w), QStringList({"A000123/1/Usina Siderúrgica SA", "A000123/3/Usina Siderúrgica SA"}));
    // The lengths dataset follows the current row of the list. On warehouse 3 it holds 3000, 2500
    // and 2000, hence three records; moving to warehouse 1 below leaves just 3000.
    ASSERT_TRUE(w->cdsCE_Lote_Compr_Distinct.locate("ID_Almoxarifado", vx::Value(3)));
    EXPECT_EQ(w->cdsCE_Lote_Comprimento.recordCount(), 3);
    EXPECT_EQ(find<QLineEdit>(w.get(), "dbedtDescricao_Lote")->text(), "CHAPA 1,50 X 1200");
    ASSERT_TRUE(w->cdsCE_Lote_Compr_Distinct.locate("ID_Almoxarifado", vx::Value(1)));
    EXPECT_EQ(coluna(w->cdsCE_Lote_Comprimento, "Lote_Comprimento"), QStringList({"3000"}));

    // The grid's eight columns with their formats.
    QStringList titulos;
    // A column without a display format contributes its bare title, so "Compr." stands alone while
    // "Saldo Atual" is followed by "####0.000".
    for (const vx::DBGridColumn &c : w->grdComprimentos->columns())
        titulos << c.title + (c.displayFormat.isEmpty() ? QString() : " " + c.displayFormat);
    EXPECT_EQ(titulos, QStringList({"Compr.", "Saldo Atual ####0.000", "Unid.", "Valor Atual ####0.00", "Data Entrada",
                                    "Qtde. Tot. Entrada ####0.000", "Valor Tot. Entrada ####0.00", "Último Movto."}));
}

TEST_F(LoteComprimento, Procura_PorAlmoxarifado_PorTerceiro_PorLoteInvalido)
{
    SubstitutaTerceiroComprimento terceiro;
    auto w = abrir();
    // Warehouse 3 holds five lengths: three of A000123, one of A000124 and one of B000005. The
    // first three become one row and the last is left out because it belongs to company 2.
    filtrar(*w, [](TfrmProcura_CE_Lote_Comprimento &p) {
        EXPECT_EQ(p.windowTitle(), "Procura de Lotes/Comprimentos");
        p.dblkPG_Almoxarifado->setKeyValue(vx::Value(3));
        click(&p, "btnFiltrar");
    });
    EXPECT_EQ(linhas(*w), QStringList({"A000123/3/Usina Siderúrgica SA", "A000124/3/Cliente Ltda"}));

    // The capture by reference gives the inner step access to modals, which must expect the
    // third-party search while the first dialog is still open.
    filtrar(*w, [&](TfrmProcura_CE_Lote_Comprimento &p) {
        modals.expect<QDialog>("TfrmProcura_Terceiro_Grid", [](QDialog &t) {
            EXPECT_EQ(t.property("ID_Tipo_Terceiro_Padrao").toInt(), 2);
            EXPECT_EQ(t.property("Vetor_ID_Tipo_Terceiro").toList(), QVariantList({2, 3}));
            // The selection travels back as properties, so they have to be set before accept
            // closes the search and the caller reads them.
            t.setProperty("ID_Terceiro_Selecionado", 200);
            t.setProperty("Razao_Social_Terceiro_Selecionado", "Cliente Ltda");
            t.accept();
        });
        click(&p, "btnProc_Terceiro");
        EXPECT_EQ(p.edtTerceiro->text(), "Cliente Ltda");
        click(&p, "btnFiltrar");
    });
    EXPECT_EQ(linhas(*w), QStringList({"A000124/3/Cliente Ltda"}));

    // "A0" is no lot: series A, number 0, nothing found.
    filtrar(*w, [](TfrmProcura_CE_Lote_Comprimento &p) {
        replaceText(p.edtLote, "A0");
        click(&p, "btnFiltrar");
        EXPECT_EQ(p.edtSerie_Lote->text(), "A");
        EXPECT_EQ(p.edtID_Lote->text(), "0");
    });
    EXPECT_TRUE(w->cdsCE_Lote_Compr_Distinct.isEmpty());
    // The lengths may be either closed or open without rows; what must not happen is that lengths
    // of the previous search stay on show.
    EXPECT_FALSE(w->cdsCE_Lote_Comprimento.active() && !w->cdsCE_Lote_Comprimento.isEmpty());

    // A lot typed short is normalised.
    filtrar(*w, [](TfrmProcura_CE_Lote_Comprimento &p) {
        // The lower-case letter is raised and the number padded to six digits, so "a124" becomes
        // "A000124".
        replaceText(p.edtLote, "a124");
        click(&p, "btnFiltrar");
        EXPECT_EQ(p.edtLote->text(), "A000124");
    });
    EXPECT_EQ(linhas(*w), QStringList({"A000124/3/Cliente Ltda"}));
}

TEST_F(LoteComprimento, SemCriterio_MensagemEDialogoAberto_FecharSemFiltrarEsvazia)
{
    // The list starts with the two rows of lot 123, so finding it empty at the end proves that
    // closing the dialog cleared it.
    auto w = abrir("A", 123);
    filtrar(*w, [&](TfrmProcura_CE_Lote_Comprimento &p) {
        messages.expect(Information, "Deve ser informado algum Critério de Seleção!");
        click(&p, "btnFiltrar");
        messages.verify();
        EXPECT_TRUE(p.isVisible());
        EXPECT_TRUE(p.Sentenca_SQL.isEmpty());
        // The dialog stays open after the message, so the test has to close it itself; otherwise
        // the click inside filtrar would not return.
        p.reject();
    });
    EXPECT_TRUE(w->cdsCE_Lote_Compr_Distinct.isEmpty());
}

TEST_F(LoteComprimento, AtalhosDesligados)
{
    auto w = abrir("A", 123);
    const int antes = w->cdsCE_Lote_Compr_Distinct.recordCount();
    pressKeys(w.get(), QKeySequence("Ctrl+I"));
    pressKeys(w.get(), QKeySequence("Ctrl+D"));
    // Editando would reveal an insertion started by Ctrl+I, and the unchanged row count shows that
    // Ctrl+D removed nothing.
    EXPECT_FALSE(w->Editando());
    EXPECT_EQ(w->cdsCE_Lote_Compr_Distinct.recordCount(), antes);
    EXPECT_TRUE(w->isVisible());
}
