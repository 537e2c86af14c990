// The skip-lot register: rows whose supplier exists, the supplier search and its trade name,
// the frequencies offered and the required counter.

#include "client/quality/UfrmCQ_SkipLote.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/tests/JanelaSubstituta.h"

#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vx::test;

namespace {

// Only the row for type 10 and supplier 3003 can be listed for company 1: type 11 names supplier
// 9999, which PG_Terceiro lacks, and type 20 belongs to company 2. Supplier 3004 has no row yet,
// so the include test can pair it with type 11.
const QString kSkipLoteFixture = QStringLiteral(R"(
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, Descricao_Tipo_Produto, Descricao_Resu_Tipo_Produto) VALUES
  (10, 1, 'Chapa Fina', 'CHAPA'), (11, 1, 'Bobina', 'BOBINA'), (20, 2, 'Chapa da Filial', 'FILIAL');
INSERT INTO PG_Terceiro (ID_Terceiro, ID_Empresa, Nome_Fantasia, Razao_Social) VALUES
  (3003, 1, 'Usiminas', 'Usinas Siderúrgicas'), (3004, 1, 'CSN', 'Companhia Siderúrgica');
INSERT INTO CQ_SkipLote (ID_Tipo_Produto, ID_Terceiro, ID_Empresa, Frequencia_Atual, Qtde_Sem_Insp_Frequ_Atual, Qtde_Insp_Efet_Frequ_Atual,
  Qtde_Insp_Nec_Acresc_Frequ, SkipLote_Ativo) VALUES
  (10, 3003, 1, 4, 2, 3, 5, 'S'), (11, 9999, 1, 2, 0, 0, 5, 'S'), (20, 3003, 2, 8, 0, 0, 5, 'N');
)");

class SkipLote : public RegistroTeste {
protected:
    SkipLote() : RegistroTeste(kSkipLoteFixture) { session.server.grant({QStringLiteral("CQ_SkipLote")}); }
};

} // namespace

TEST_F(SkipLote, ListsOnlyRowsWithAnExistingSupplier_ShowsItsTradeName_OffersTheFiveFrequencies)
{
    TfrmCQ_SkipLote w(&session.main());
    showWindow(&w);
    EXPECT_EQ(coluna(w.cdsCQ_SkipLote, "ID_Terceiro"), QStringList({"3003"})) << "supplier 9999 is gone; company 2's row is not listed";
    EXPECT_EQ(w.edtNome_Fantasia->text(), "Usiminas");
    QStringList frequencias;
    // The items are read by index because the comparison below checks their order as well as their
    // values.
    for (int i = 0; i < w.dbcbFrequencia_Atual->count(); ++i)
        frequencias << w.dbcbFrequencia_Atual->itemText(i);
    EXPECT_EQ(frequencias, QStringList({"2", "4", "8", "16", "32"}));
    EXPECT_EQ(w.dbcbFrequencia_Atual->currentText(), "4");
    // While browsing, the search button and the product type lookup are locked; the include test
    // shows the button enabled during an edit and locked again after the save.
    EXPECT_FALSE(w.btnProcura_Terceiro->isEnabled());
    EXPECT_FALSE(w.dblkpID_Tipo_Produto->isEnabled());
}

TEST_F(SkipLote, Include_SupplierSearch_NothingChosenChangesNothing_RequiredCounterNamed)
{
    TfrmCQ_SkipLote w(&session.main());
    showWindow(&w);
    JanelaSubstituta busca(QStringLiteral("TfrmProcura_Terceiro_Grid"));
    click(&w, "btnIncluir");
    EXPECT_EQ(w.focusWidget(), w.dblkpID_Tipo_Produto);
    escolher(w.dblkpID_Tipo_Produto, "BOBINA");
    Modals modals;
    // The answer must be registered before the click, since the click opens the search modally and
    // returns only once it is closed. The chosen supplier travels back through the
    // ID_Terceiro_Selecionado property.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) {
        b.setProperty("ID_Terceiro_Selecionado", 3004);
        accept(b);
    });
    click(w.btnProcura_Terceiro);
    EXPECT_EQ(w.dbedtID_Terceiro->text(), "3004");
    EXPECT_EQ(w.edtNome_Fantasia->text(), "CSN");
    // This time the search closes without setting a supplier, so the 3004 chosen earlier must
    // survive in the record.
    modals.expect("TfrmProcura_Terceiro_Grid", [](QWidget &b) { reject(b); });
    click(w.btnProcura_Terceiro);
    EXPECT_EQ(w.cdsCQ_SkipLote.fieldByName("ID_Terceiro")->asString(), "3004") << "closed without a choice";
    escolher(w.dbcbFrequencia_Atual, "16");
    // Type, supplier and frequency are filled by now, so the required counter is the field the
    // confirm stops at. The refusal leaves the edit open, and the same record is completed below.
    messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Qtde.Inspeções que Necessitam ser "
                                 "Acrescentadas à Freqüência Atual antes de prosseguir");
    click(&w, "btnconfirmar");
    messages.verify();
    EXPECT_TRUE(w.btnProcura_Terceiro->isEnabled()) << "the choices stay editable";
    typeText(&w, "dbcalcQtde_Insp_Nec_Acresc_Frequ", "6");
    escolher(w.dbcbSkipLote_Ativo, "Sim");
    click(&w, "btnconfirmar");
    EXPECT_FALSE(w.Editando());
    EXPECT_FALSE(w.btnProcura_Terceiro->isEnabled());
    // The row is read from the server, not from the window. Company 1 was never typed, so the
    // register supplied it, and the choice "Sim" is stored as S.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || Frequencia_Atual || '|' || Qtde_Insp_Nec_Acresc_Frequ || '|' || SkipLote_Ativo "
                       "FROM CQ_SkipLote WHERE ID_Tipo_Produto = 11 AND ID_Terceiro = 3004"),
              "1|16|6|S");
}
