// The quality module's seven code registers (inspection statuses and types, resistance,
// tolerance, coating and finish types, stamping grades): each opened by its class name over
// its select, who gives the code, the company of new rows, the coating's upper-case code and
// values, and the deletes the server refuses for codes still in use.

#include "client/quality/UfrmCQ_Tipo_Revestimento.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"
#include "client/stock/UfrmCE_Cadastro_Codigo.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/WindowRegistry.h"

using namespace vx::test;

namespace {

// Both companies have rows, so a missing company filter would show. Finish types are inserted as 2
// then 1, so only a sorted select gives 1, 2. The one inspection uses inspection type 2, which is
// what blocks that type's deletion later.
const QString kCodigosQualidadeFixture = QStringLiteral(R"(
INSERT INTO CQ_Status_Inspecao (ID_Status_Inspecao, Descricao_Status_Inspecao) VALUES (1, 'Aguardando'), (2, 'Concluída');
INSERT INTO CQ_Tipo_Inspecao (ID_Tipo_Inspecao, Descricao_Tipo_Inspecao) VALUES (1, 'Recebimento'), (2, 'Dimensional');
INSERT INTO CQ_Tipo_Resistencia (ID_Empresa, ID_Tipo_Resistencia, Descricao_Tipo_Resistencia) VALUES (1, 1, 'Baixa'), (2, 5, 'Da Filial');
INSERT INTO CQ_Tipo_Tolerancia (ID_Tipo_Tolerancia, Descricao_Tipo_Tolerancia) VALUES (1, 'Espessura');
INSERT INTO CQ_Tipo_Revestimento (ID_Empresa, Cod_Tipo_Revestimento, Vlr_Ensaio_Individual, Vlr_Medio_Ensaio_Triplo) VALUES
  (1, 'Z275', 235, 275), (1, 'GL150', 130, 150), (2, 'Z100', 80, 100);
INSERT INTO CQ_Tipo_Acabamento (ID_Tipo_Acabamento, ID_Empresa, Descr_Tipo_Acabamento) VALUES (2, 1, 'Seco'), (1, 1, 'Oleado'), (3, 2, 'Filial');
INSERT INTO CQ_Grau_Estampagem (ID_Grau_Estampagem, ID_Empresa, Descr_Grau_Estampagem) VALUES (1, 1, 'EM'), (2, 2, 'EP');
INSERT INTO CQ_Inspecao (ID_Inspecao, ID_Empresa, Serie_Lote, ID_Lote, Observacao_Inspecao, ID_Status_Inspecao, ID_Tipo_Inspecao) VALUES
  (1, 1, 'A', 12, 'Bordas', 1, 2);
)");

const QStringList kMenusCodigosQualidade = {"CQ_Status_Inspecao", "CQ_Tipo_Inspecao", "CQ_Tipo_Resistencia", "CQ_Tipo_Tolerancia",
                                            "CQ_Tipo_Revestimento", "CQ_Tipo_Acabamento", "CQ_Grau_Estampagem"};

class CodigosQualidade : public RegistroTeste {
protected:
    CodigosQualidade() : RegistroTeste(kCodigosQualidadeFixture) { session.server.grant(kMenusCodigosQualidade); }

    // W sits in a non-deduced parameter (type_identity_t), so a lambda converts to std::function
    // and W comes from the default or from an explicit argument, as in
    // abrir<TfrmCQ_Tipo_Revestimento>. Without it, passing a lambda would fail to compile.
    template <class W = TfrmCE_Cadastro_Codigo>
    void abrir(const QString &classe, const std::type_identity_t<std::function<void(W &)>> &roteiro)
    {
        Modals modals;
        // The script runs while the register is open as a modal window, and the reject afterwards
        // closes it so that open can return. The expectation has to exist before open is called. A
        // script must therefore leave the window in a state that can be closed, with its edits
        // saved or cancelled.
        modals.expect<W>(classe, [&](W &w) {
            roteiro(w);
            w.reject();
        });
        vx::WindowRegistry::instance().open(classe, nullptr);
    }
};

} // namespace

TEST_F(CodigosQualidade, EachRegister_OpensByClassName_OverItsSelect_CompanyRowsOnly)
{
    struct Membro {
        const char *classe, *titulo, *sentenca, *coluna;
        QStringList linhas;
    };
    // Four of the selects filter by company 1 and three have no company condition: inspection
    // statuses, inspection types and tolerance types. The expected rows follow from that:
    // resistance lists 1 but not company 2's 5, and coatings list GL150 before Z275 through the
    // Order By, although Z275 was inserted first.
    const Membro membros[] = {
        {"TfrmCQ_Status_Inspecao", "Cadastro de Status de Inspeção", "Select * From CQ_Status_Inspecao", "ID_Status_Inspecao", {"1", "2"}},
        {"TfrmCQ_Tipo_Inspecao", "Cadastro de Tipos de Inspeção", "Select * From CQ_Tipo_Inspecao", "ID_Tipo_Inspecao", {"1", "2"}},
        {"TfrmCQ_Tipo_Resistencia", "Cadastro de Tipos de Resistência", "Select * From CQ_Tipo_Resistencia Where ID_Empresa = 1",
         "ID_Tipo_Resistencia", {"1"}},
        {"TfrmCQ_Tipo_Tolerancia", "Cadastro de Tipos de Tolerância", "Select * From CQ_Tipo_Tolerancia", "ID_Tipo_Tolerancia", {"1"}},
        {"TfrmCQ_Tipo_Revestimento", "Cadastro de Tipos de Revestimento",
         "Select * From CQ_Tipo_Revestimento Where ID_Empresa = 1 Order By Cod_Tipo_Revestimento", "Cod_Tipo_Revestimento",
         {"GL150", "Z275"}},
        {"TfrmCQ_Tipo_Acabamento", "Cadastro de Tipos de Acabamento",
         "Select * From CQ_Tipo_Acabamento Where ID_Empresa = 1 Order By ID_Tipo_Acabamento", "ID_Tipo_Acabamento", {"1", "2"}},
        {"TfrmCQ_Grau_Estampagem", "Cadastro de Graus de Estampagem",
         "Select * From CQ_Grau_Estampagem Where ID_Empresa = 1 Order By ID_Grau_Estampagem", "ID_Grau_Estampagem", {"1"}},
    };
    for (const Membro &m : membros) {
        // All seven registers run through the same assertions, so the trace is what tells which
        // one failed.
        SCOPED_TRACE(m.classe);
        abrir(m.classe, [&](TfrmCE_Cadastro_Codigo &w) {
            EXPECT_EQ(w.windowTitle(), QString::fromUtf8(m.titulo));
            EXPECT_EQ(w.Sentenca_SQL_Padrao, m.sentenca);
            EXPECT_EQ(coluna(w.cdsCadastro, m.coluna), m.linhas);
        });
    }
}

TEST_F(CodigosQualidade, TypedCodes_RequiredOnInsert_LockedWhileAltering_TypeableAgainAfterCancel)
{
    // These four registers take their code from the user, so the field must accept typing during
    // an include and refuse it during an alter, where a new value would change the key of an
    // existing row.
    for (const char *classe : {"TfrmCQ_Status_Inspecao", "TfrmCQ_Tipo_Inspecao", "TfrmCQ_Tipo_Resistencia", "TfrmCQ_Tipo_Tolerancia"}) {
        SCOPED_TRACE(classe);
        abrir(classe, [&](TfrmCE_Cadastro_Codigo &w) {
            click(&w, "btnAlterar");
            EXPECT_FALSE(w.edtCodigo->isEnabled()) << "alter button";
            click(&w, "btnCancelar");
            // The alter is entered a second way, by shortcut, and left by Escape instead of the
            // cancel button, so both entries must lock the code.
            pressKeys(&w, QKeySequence(QStringLiteral("Ctrl+A")));
            EXPECT_FALSE(w.edtCodigo->isEnabled()) << "Ctrl+A";
            pressKey(&w, Qt::Key_Escape);
            click(&w, "btnIncluir");
            EXPECT_TRUE(w.edtCodigo->isEnabled());
            // The description is the last entry of Membro.Campos, and its edit is named "dbedt"
            // plus the field name, for instance dbedtDescricao_Tipo_Resistencia. A field appended
            // after the description would make this loop type into the wrong control.
            const QString descricao = w.Membro.Campos.back().Campo.name;
            typeText(&w, QStringLiteral("dbedt") + descricao, QStringLiteral("Novo"));
            // With the description filled, the code is the field left empty that the message
            // names. The confirm must refuse and stay in the edit, which is why a cancel follows.
            messages.expect(Information, "Todos os campos obrigatórios devem ser preenchidos.\rPreencha o campo Código antes de prosseguir");
            click(&w, "btnconfirmar");
            messages.verify();
            EXPECT_TRUE(w.Editando());
            click(&w, "btnCancelar");
            // A second include after the cancel checks that no lock is left over from the earlier
            // alters or the refused confirm.
            click(&w, "btnIncluir");
            EXPECT_TRUE(w.edtCodigo->isEnabled()) << "typeable again after cancel";
            click(&w, "btnCancelar");
        });
    }
    // An existing status keeps its code on the server too.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Status_Inspecao"), "2");
}

TEST_F(CodigosQualidade, CompanyRegisters_NewRowsBelongToTheCompany_CoatingUpperCase_FinishKeyFromTheServer)
{
    // The explicit class is needed because the two value edits are reached as members of
    // TfrmCQ_Tipo_Revestimento, not of the common code register.
    abrir<TfrmCQ_Tipo_Revestimento>("TfrmCQ_Tipo_Revestimento", [&](TfrmCQ_Tipo_Revestimento &w) {
        click(&w, "btnIncluir");
        EXPECT_EQ(w.focusWidget(), w.edtCodigo) << "include starts at the code";
        typeText(&w, "dbedtCod_Tipo_Revestimento", "z180");
        typeText(w.dbcalcVlr_Ensaio_Individual, "165");
        typeText(w.dbcalcVlr_Medio_Ensaio_Triplo, "180");
        click(&w, "btnconfirmar");
        EXPECT_FALSE(w.Editando());
    });
    // The code was typed as z180, and the comparison with Z180 on the stored row shows that the
    // upper case reaches the server and is not just a matter of display. The leading 1 is the
    // company, which nobody typed.
    EXPECT_EQ(servidor("SELECT ID_Empresa || '|' || Cod_Tipo_Revestimento || '|' || Vlr_Ensaio_Individual || '|' || Vlr_Medio_Ensaio_Triplo "
                       "FROM CQ_Tipo_Revestimento WHERE Cod_Tipo_Revestimento LIKE 'Z18%'"),
              "1|Z180|165|180");
    abrir("TfrmCQ_Tipo_Acabamento", [&](TfrmCE_Cadastro_Codigo &w) {
        click(&w, "btnIncluir");
        EXPECT_EQ(w.focusWidget(), w.Controle(QStringLiteral("Descr_Tipo_Acabamento"))) << "include starts at the description";
        // The code is locked here even during an include, because this register's key comes from
        // the server.
        EXPECT_FALSE(w.edtCodigo->isEnabled());
        typeText(&w, "dbedtDescr_Tipo_Acabamento", "Escovado");
        click(&w, "btnconfirmar");
        // The fixture holds keys 1 and 2 for company 1 and 3 for company 2. The next key is 4, so
        // the numbering runs across companies; counted for company 1 alone it would be 3.
        EXPECT_EQ(w.cdsCadastro.fieldByName("ID_Tipo_Acabamento")->asString(), "4") << "the server's key";
    });
    EXPECT_EQ(servidor("SELECT ID_Empresa FROM CQ_Tipo_Acabamento WHERE Descr_Tipo_Acabamento = 'Escovado'"), "1");
    abrir("TfrmCQ_Tipo_Resistencia", [&](TfrmCE_Cadastro_Codigo &w) {
        click(&w, "btnIncluir");
        // Code 5 already exists for company 2. Company 1 must be able to use it as well, so the
        // key is the pair of company and code and the count below becomes 2.
        typeText(&w, "dbedtID_Tipo_Resistencia", "5");
        typeText(&w, "dbedtDescricao_Tipo_Resistencia", "Alta");
        click(&w, "btnconfirmar");
    });
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Tipo_Resistencia WHERE ID_Tipo_Resistencia = 5"), "2") << "company 1's beside company 2's";
}

// A code in use is not deleted: the server's refusal, then the register's message, and the row
// stays. An inspection type an inspection uses; a coating, a text code of its company, that a lot
// of the company names in lower case with a trailing blank. The same code of another company,
// whose lots do not name it, goes.
TEST_F(CodigosQualidade, DeletingACodeInUse_IsRefusedByTheServer_AndTheRowStays)
{
    // Company 1's lot names 'z275 ', so the server must ignore case and the trailing blank to
    // recognise Z275. Company 2's lot names GL150, which must not block the GL150 of company 1.
    session.server.exec(QStringLiteral("INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, Cod_Tipo_Revestimento) VALUES "
                                       "(1, 'A', 12, 'z275 '), (2, 'A', 13, 'GL150');"));
    struct Caso {
        const char *classe, *coluna, *recusa;
        QStringList linhas;
    } casos[] = {
        {"TfrmCQ_Tipo_Inspecao", "ID_Tipo_Inspecao", "O código 2 está sendo utilizado em Inspeções e não pode ser excluído.", {"1", "2"}},
        {"TfrmCQ_Tipo_Revestimento", "Cod_Tipo_Revestimento", "O código Z275 está sendo utilizado em Lotes e não pode ser excluído.",
         {"GL150", "Z275"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.classe);
        abrir(c.classe, [&](TfrmCE_Cadastro_Codigo &w) {
            // The last row is the code in use in both cases: type 2 of 1, 2, and Z275 of GL150,
            // Z275. A new code sorting after them in the fixture would move this step to a
            // different row.
            click(&w, "btnUltimo");
            // The three messages are expected in this order: the question, the server's reason,
            // then the register's general message. A missing one is caught by verify.
            messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes)
                .expect(Information, c.recusa)
                .expect(Information, "Impossível efetuar exclusão de registro!");
            click(&w, "btnExcluir");
            messages.verify();
            // The window's own dataset is checked as well, since a row removed locally must come
            // back when the server refuses the deletion.
            EXPECT_EQ(coluna(w.cdsCadastro, c.coluna), c.linhas);
        });
    }
    // A newly opened register stands on its first row, so no navigation is needed to reach GL150.
    // Only the question is expected, because a deletion that succeeds shows no further message.
    abrir("TfrmCQ_Tipo_Revestimento", [&](TfrmCE_Cadastro_Codigo &w) {
        messages.expect(Confirmation, "Deseja Excluir este Registro?", Answer::Yes);
        click(&w, "btnExcluir"); // the first, GL150: only another company's lot names it
        messages.verify();
        EXPECT_EQ(coluna(w.cdsCadastro, "Cod_Tipo_Revestimento"), QStringList({"Z275"}));
    });
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Tipo_Inspecao"), "2");
    // Company 2's single coating, Z100, is still there after company 1's deletion.
    EXPECT_EQ(servidor("SELECT COUNT(*) FROM CQ_Tipo_Revestimento WHERE ID_Empresa = 2"), "1");
}
