// The gate-entry picker: which entries it lists for each combination of inputs, in arrival
// order, and what it hands back (through the registry, as properties) when a row is chosen.

#include "client/gate/UfrmProcura_PT_Entrada_Saida.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/RegistroTeste.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/WindowRegistry.h"

using namespace vx::test;

namespace {

// Company 1's trucks 1 and 2, company 2's truck 3. Entries of company 1: 10 and 11 open
// unloadings (11 arrived first), 12 still being registered, 13 already left, 14 a loading,
// 16 in status 5; 17 a loading approved three days ago, 18 one approved long ago; 15 of
// company 2. Entry 10 carries invoice 55 of supplier 7 without series, 11 the same number
// with series 1.
const QString kPickerPortariaFixture = QStringLiteral(R"(
INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, Descricao_Geral, ID_Tipo_Caminhao) VALUES
  (1, 1, 'ABC1234', 'Carreta', 3), (2, 1, 'XYZ9876', 'Truck', NULL), (3, 2, 'DEF5555', 'Toco', 1);
INSERT INTO PT_Entrada_Saida (ID_PT_Entrada_Saida, ID_Empresa, ID_Caminhao, ID_Status_PT_Entrada_Saida, Processo_de_Entrada_ou_Saida,
                              Nome_Motorista, Data_Chegada, Data_Entrada, Data_Saida, Possui_Ordem_Coleta, Data_da_Aprovacao) VALUES
  (10, 1, 1, 2, 'E', 'José', '2016-01-05 10:00:00', '2016-01-05 10:10:00', NULL, 'S', NULL),
  (11, 1, 2, 4, 'E', 'João', '2016-01-05 08:00:00', '2016-01-05 08:30:00', NULL, 'N', NULL),
  (12, 1, 1, 1, 'E', 'Ana', '2016-01-05 09:00:00', NULL, NULL, 'N', NULL),
  (13, 1, 1, 3, 'E', 'Rui', '2016-01-04 09:00:00', '2016-01-04 09:10:00', '2016-01-04 12:00:00', 'N', NULL),
  (14, 1, 1, 2, 'S', 'Léo', '2016-01-05 07:00:00', NULL, NULL, 'N', NULL),
  (15, 2, 3, 2, 'E', 'Bia', '2016-01-05 06:00:00', NULL, NULL, 'N', NULL),
  (16, 1, 2, 5, 'E', 'Edu', '2016-01-05 11:00:00', NULL, NULL, 'N', NULL),
  (17, 1, 1, 4, 'S', 'Gil', '2016-01-07 07:00:00', '2016-01-07 07:30:00', '2016-01-07 12:00:00', 'N', '2016-01-07 11:00:00'),
  (18, 1, 1, 4, 'S', 'Ivo', '2015-12-20 07:00:00', '2015-12-20 07:30:00', '2015-12-20 12:00:00', 'N', '2015-12-20 11:00:00');
INSERT INTO PT_Entrada_Saida_Item (ID_PT_Entrada_Saida, Tipo_Entrada_Saida, ID_PT_Entrada_Saida_Item, ID_Empresa, ID_Terceiro, Serie_NF,
                                   Numero_NF, Quantidade_NF) VALUES
  (10, 'E', 1, 1, 7, NULL, 55, 20), (11, 'E', 1, 1, 7, '1', 55, 20), (12, 'E', 1, 1, 8, NULL, 55, 20);
)");

class ProcuraPortaria : public RegistroTeste {
protected:
    ProcuraPortaria() : RegistroTeste(kPickerPortariaFixture) { session.server.grant({"PT_Entrada_Saida"}); }

    // The fixture's approvals are measured against this date. Entry 17, approved on 7 January at
    // 11:00, is just under three days old, and entry 18, approved on 20 December, almost 21. With
    // the real clock both would be old.
    FixedClock clock{QDateTime(QDate(2016, 1, 10), QTime(9, 0))};
    Modals modals;
};

QStringList entradas(TfrmProcura_PT_Entrada_Saida &w) { return coluna(w.cdsPT_Entrada_Saida, "ID_PT_Entrada_Saida"); }

} // namespace

TEST_F(ProcuraPortaria, DescargaPeloRegistro_ListaAsAbertasPorChegada_DevolveEntradaPlacaETipo)
{
    // Starting values that no fixture row has, so a result that was never handed back shows up as
    // a failure.
    int entrada = -1, tipo = -1;
    QString placa;
    modals.expect<TfrmProcura_PT_Entrada_Saida>("TfrmProcura_PT_Entrada_Saida", [](TfrmProcura_PT_Entrada_Saida &w) {
        EXPECT_EQ(w.windowTitle(), "Procura de Entrada / Saída");
        // Entry 11 arrived at 08:00 and entry 10 at 10:00, so the order is by arrival and not by
        // number. Left out are 12 (status 1), 13 (already left), 14 (a loading), 15 (company 2)
        // and 16 (status 5).
        EXPECT_EQ(entradas(w), QStringList({"11", "10"}));
        EXPECT_EQ(coluna(w.cdsPT_Entrada_Saida, "Placa"), QStringList({"XYZ9876", "ABC1234"}));
        // The stored 'S' and 'N' are shown as words; entry 11 has 'N' and comes first.
        EXPECT_EQ(coluna(w.cdsPT_Entrada_Saida, "Ordem_Coleta"), QStringList({"Não", "Sim"}));
        // Rows count from 0, so this is the second one, entry 10.
        selectRow(w.dbgPT_Entrada_Saida, 1);
        doubleClickCurrent(w.dbgPT_Entrada_Saida);
    });
    // The first callback sets the inputs before the list is read, and the second takes the results
    // once the window is done. Working through properties, the caller needs no knowledge of the
    // window's class. The checks after the call rely on both having run.
    vx::WindowRegistry::instance().open(
        "TfrmProcura_PT_Entrada_Saida", &session.main(), [](QWidget &w) { w.setProperty("Processo_de_Descarga", true); },
        [&](QWidget &w) {
            entrada = w.property("ID_PT_Entrada_Saida").toInt();
            placa = w.property("Placa").toString();
            tipo = w.property("ID_Tipo_Caminhao").toInt();
        });
    EXPECT_EQ(entrada, 10);
    EXPECT_EQ(placa, "ABC1234");
    EXPECT_EQ(tipo, 3);
}

TEST_F(ProcuraPortaria, FechadaSemEscolher_NenhumaEntrada)
{
    // Neither value equals the expected 0 and "", so the test also proves that the result callback
    // runs when nothing was chosen.
    int entrada = -1;
    QString placa = "x";
    modals.expect("TfrmProcura_PT_Entrada_Saida", [](QWidget &) {});
    vx::WindowRegistry::instance().open("TfrmProcura_PT_Entrada_Saida", &session.main(), {}, [&](QWidget &w) {
        entrada = w.property("ID_PT_Entrada_Saida").toInt();
        placa = w.property("Placa").toString();
    });
    EXPECT_EQ(entrada, 0);
    EXPECT_EQ(placa, "");
}

TEST_F(ProcuraPortaria, Filtros_TabelaDeCasos)
{
    // One row of the table: a name for failure messages, a function that sets the inputs, and the
    // expected entries in order. The member entradas is not the free function of the same name,
    // which reads the listed entries.
    struct Caso {
        const char *nome;
        std::function<void(TfrmProcura_PT_Entrada_Saida &)> entradas;
        QStringList lista;
    };
    // With no input set the window lists open loadings, hence 14 alone; 17 and 18 are loadings
    // too, but have already left.
    const std::vector<Caso> casos = {
        {"carregamento", [](auto &) {}, {"14"}},
        {"status 5", [](auto &w) { w.Processo_de_Descarga = true; w.ID_Status_PT_Entrada_Saida_a_Ser_Filtrado = 5; }, {"16"}},
        {"nota sem série",
         [](auto &w) {
             // The series is left empty and must match the NULL series of entry 10. Entry 11 has
             // the same supplier and number under series 1, and entry 12 has number 55 from
             // supplier 8.
             w.Processo_de_Descarga = true;
             w.Filtrar_PT_Entradas_Saidas_Para_o_Recebimento = true;
             w.ID_Terceiro_Atual = 7;
             w.Nota_Fiscal_Receb_Atual = 55;
         },
         {"10"}},
        {"nota da série 1",
         [](auto &w) {
             // Same supplier and number as the case before; the series alone moves the result from
             // entry 10 to entry 11.
             w.Processo_de_Descarga = true;
             w.Filtrar_PT_Entradas_Saidas_Para_o_Recebimento = true;
             w.ID_Terceiro_Atual = 7;
             w.Serie_Nota_Fiscal_Receb_Atual = "1";
             w.Nota_Fiscal_Receb_Atual = 55;
         },
         {"11"}},
        {"processo 51", [](auto &w) { w.Filtrar_PT_Entradas_Saidas_Para_o_Processo_51 = true; }, {"17"}},
        {"processo 51 e descarga",
         [](auto &w) {
             // Entry 17, the one found for this process, is a loading, so asking for unloadings as
             // well leaves nothing.
             w.Filtrar_PT_Entradas_Saidas_Para_o_Processo_51 = true;
             w.Processo_de_Descarga = true;
         },
         {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new window for each case keeps the inputs of one from leaking into the next. They are
        // set before it is shown, because the list has to reflect them from the start.
        TfrmProcura_PT_Entrada_Saida w(&session.main());
        caso.entradas(w);
        showWindow(&w);
        EXPECT_EQ(entradas(w), caso.lista);
        // A double click on an empty list chooses nothing.
        if (caso.lista.isEmpty()) {
            doubleClick(w.dbgPT_Entrada_Saida, QModelIndex());
            EXPECT_EQ(w.ID_PT_Entrada_Saida, 0);
        }
    }
}
