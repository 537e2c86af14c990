// A day of the production area on the demo database, through its windows as the demo user
// works them: a production order on a coil of the warehouse, its cross-cutting process on the
// shear, the cutting plan of the sheets it makes with its destination in stock split into
// pallets (a child lot each), the order finalised, and the receipt of the child lots that brings
// the sheets into stock and prints their labels. Nothing is written behind the windows' backs;
// the server's rows are read to check what each step left.

#include "client/production/UfrmPR_Ordem_Producao.h"
#include "client/production/UfrmPR_Ordem_Producao_Processo.h"
#include "client/production/UfrmPR_Ordem_Producao_Receb.h"
#include "client/shell/tests/Dia_de_Trabalho.h"

#include "platform/widgets/DBLookupComboBox.h"

#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

using namespace vx::test;

namespace {

class Dia_de_Trabalho_Producao : public Dia_de_Trabalho {
protected:
    // Seven in the morning, at the workstation of the production office, whose label printers
    // (the settings' [ETIQUETA]) write to files of the test's folder.
    Dia_de_Trabalho_Producao()
        : Dia_de_Trabalho(QTime(7, 0), [](const QDir &pasta) {
              return QStringLiteral("[ETIQUETA]\r\nImpressora_Etiqueta_Cliente=%1\r\nImpressora_Etiqueta_Processo=%2\r\n")
                  .arg(pasta.filePath(QStringLiteral("cliente.prn")), pasta.filePath(QStringLiteral("processo.prn")));
          })
    {
    }

    // The order on coil A1002, its number.
    qint64 Incluir_Ordem(TfrmPR_Ordem_Producao &ordem);
    // Its process: the cross-cutting of the whole coil on the shear, with the plan of the
    // sheets and their destination in stock.
    void Incluir_Processo(TfrmPR_Ordem_Producao &ordem);
    // The receipt of the process: the coil's real weight, each pallet's net and gross weight,
    // pieces and bale, each child lot's observation, finalised with the process concluded; its
    // number.
    qint64 Receber(qint64 ordem);

    RecordedPauses pausas; // the label printer's pause before each close
};

qint64 Dia_de_Trabalho_Producao::Incluir_Ordem(TfrmPR_Ordem_Producao &ordem)
{
    click(&ordem, "btnIncluir");
    Escolher_Lote_no_Saldo(QStringLiteral("A1002"));
    click(&ordem, "btnProcura_Lote");
    modals.verify();
    click(&ordem, "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(ordem.Editando());
    return ordem.cdsPR_Ordem_Producao.fieldByName(QStringLiteral("ID_Ordem_Producao"))->asInteger();
}

void Dia_de_Trabalho_Producao::Incluir_Processo(TfrmPR_Ordem_Producao &ordem)
{
    modals.expect<TfrmPR_Ordem_Producao_Processo>("TfrmPR_Ordem_Producao_Processo", [&](TfrmPR_Ordem_Producao_Processo &processo) {
        activate(&processo);
        click(&processo, "btnIncluir");
        chooseInCombo(processo.dblkpTipo_Processo, QStringLiteral("Corte Transversal"));
        chooseInCombo(processo.dblkpRecurso, QStringLiteral("Tesoura 1"));
        click(&processo, "btnconfirmar");
        messages.verify();
        EXPECT_FALSE(processo.Editando());
        // The plan: the coil's whole weight in sheets of 1,50 x 1200 x 3000.
        modals.expect("frmPR_Ordem_Producao_Proc_Item", [&](QWidget &plano) {
            activate(&plano);
            click(&plano, "btnIncluir");
            modals.expect("frmCE_Procura_Produto", [](QWidget &j) {
                activate(&j);
                chooseInCombo(find<QComboBox>(&j, "dblkpTipo_Produto"), QStringLiteral("Chapa Laminada a Frio"));
                click(&j, "btnFiltrar");
                chooseText(find<QAbstractItemView>(&j, "gridSelecao_Produtos"), QStringLiteral("CHAPA SAE 1008 1,50 X 1200,00 X 3000,00"));
            });
            click(&plano, "btnBuscar_Produto");
            modals.verify();
            typeText(&plano, "dbedtDescricao_Plano_Corte", QStringLiteral("CHAPAS 1,50 X 1200 X 3000"));
            click(&plano, "btnconfirmar");
            messages.verify();
            // Its destination: stock, on pallets of three tonnes.
            modals.expect("frmPR_Ordem_Producao_Proc_Item_Destino", [&](QWidget &destino) {
                activate(&destino);
                click(&destino, "btnIncluir");
                chooseInCombo(find<QComboBox>(&destino, "dblkpTipo_Destino"), QStringLiteral("Estoque"));
                chooseInCombo(find<QComboBox>(&destino, "dblkpPG_Embalagem"), QStringLiteral("Palete para chapas"));
                typeText(&destino, "dbedtPeso_Maximo", QStringLiteral("3"));
                // One destination, and one child lot, per pallet.
                messages.expect(Confirmation, QStringLiteral("Deseja Efetuar Criação Automática de Destinos de Ordem de Produção?"),
                                Answer::Yes);
                click(&destino, "btnconfirmar");
                messages.verify();
            });
            doubleClick(find<QAbstractItemView>(&plano, "gridDestinos"), QModelIndex());
            modals.verify();
        });
        doubleClick(processo.dbgItens, QModelIndex());
        modals.verify();
    });
    doubleClick(ordem.DBGrid_Processos, QModelIndex());
    modals.verify();
}

qint64 Dia_de_Trabalho_Producao::Receber(qint64 ordem)
{
    TfrmPR_Ordem_Producao_Receb recebimento(&session.main());
    showWindow(&recebimento);
    click(&recebimento, "btnIncluir");
    modals.expect("frmProcura_PR_Processos_OP", [ordem](QWidget &j) {
        activate(&j);
        auto *arvore = find<QAbstractItemView>(&j, "TreeRecebimento_OP");
        selectPath(arvore, {QStringLiteral("OP Nº: %1").arg(ordem, 6, 10, QLatin1Char('0')),
                            QStringLiteral("Proc.: 01 - Corte Transversal - Tesoura 1 - A001002")});
        doubleClickCurrent(arvore);
    });
    click(&recebimento, "btnBuscar_OP_Processos");
    modals.verify();
    replaceText(&recebimento, "RxDBCEdtQtde_Real_Prod_Lote_Pai", QStringLiteral("11,98"));
    click(&recebimento, "btnconfirmar");
    messages.verify();
    EXPECT_FALSE(recebimento.Editando());
    const qint64 numero = recebimento.cdsPR_Ordem_Producao_Receb.fieldByName(QStringLiteral("ID_Ordem_Producao_Receb"))->asInteger();

    // The pallets as the scale and the count give them.
    const QStringList liquidos{QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("2,98")};
    click(&recebimento, "btnAlterar_Item");
    for (int i = 0; i < liquidos.size(); ++i) {
        selectRow(recebimento.DBGrid_Itens, i);
        typeInCell(recebimento.DBGrid_Itens, QStringLiteral("Qtde_Receb_OP_RecItem"), liquidos[i]);
        typeInCell(recebimento.DBGrid_Itens, QStringLiteral("Qtde_Bruta_Receb_OP_RecItem"),
                   i < 3 ? QStringLiteral("3,03") : QStringLiteral("3,01"));
        typeInCell(recebimento.DBGrid_Itens, QStringLiteral("Qtde_Pecas_Receb_OP_RecItem"), i < 3 ? QStringLiteral("71") : QStringLiteral("70"));
        typeInCell(recebimento.DBGrid_Itens, QStringLiteral("Qtde_Fardos_OP_RecItem"), QStringLiteral("1"));
    }
    click(&recebimento, "btnConfirmar_Item");
    messages.verify();
    // Each lot going to stock gets its observation.
    for (int i = 0; i < liquidos.size(); ++i) {
        selectRow(recebimento.DBGrid_Itens, i);
        modals.expect("frmAlterar_Lote", [i](QWidget &j) {
            activate(&j);
            typeText(&j, "edtObservacao_Lote", QStringLiteral("Palete %1 da bobina A001002").arg(i + 1));
            click(&j, "btnGravar");
        });
        recebimento.EditarLote1->trigger();
        modals.verify();
        messages.verify();
    }

    chooseInCombo(recebimento.cboProcesso_Concluido, QStringLiteral("Sim"));
    messages.expect(Confirmation, QStringLiteral("Confirma Finalização do Recebimento?"), Answer::Yes)
        .expect(Confirmation, QStringLiteral("Este processo será totalmente concluído! Confirma?"), Answer::Yes)
        .expect(Confirmation, QStringLiteral("Tem Certeza que você deseja imprimir a(s) Etiqueta(s)?\rA impressora está posicionada ?"),
                Answer::Yes);
    // One process label per pallet, on the process printer.
    for (int i = 1; i <= 4; ++i)
        messages.expect(Information, QStringLiteral("Etiqueta nr. %1 impressa!").arg(i));
    click(&recebimento, "btnFinalizar");
    messages.verify();
    return numero;
}

} // namespace

TEST_F(Dia_de_Trabalho_Producao, DaOrdemAoRecebimentoDosLotesFilhos)
{
    TfrmPR_Ordem_Producao ordem(&session.main());
    showWindow(&ordem);
    const qint64 numero = Incluir_Ordem(ordem);
    ASSERT_GT(numero, 0);
    EXPECT_EQ(servidor(QStringLiteral("SELECT Serie_Lote_Inicial || ID_Lote_Inicial || ' ' || Qtde_Produto_Lote_Inicial || ' '"
                                      " || ID_Status_Ordem_Producao FROM PR_Ordem_Producao WHERE ID_Ordem_Producao = %1")
                           .arg(numero)),
              QStringLiteral("A1002 11.98 1"));

    Incluir_Processo(ordem);
    EXPECT_EQ(servidor(QStringLiteral("SELECT ID_Ordem_Producao_Proc || ' ' || ID_Recurso || ' ' || ID_Status_Processo"
                                      " FROM PR_Ordem_Producao_Processo WHERE ID_Ordem_Producao = %1")
                           .arg(numero)),
              QStringLiteral("1 12401 1"));
    // Four pallets: three of three tonnes and the rest, each with its child lot of the sheets.
    const QString destinos = QStringLiteral("SELECT D.Qtde_OP_Proc_Item_Destino || ' ' || D.ID_Almoxarifado_Filho || ' ' || L.ID_Produto"
                                            " || ' ' || L.Primeiro_Lote_Pai_Serie_Lote || L.Primeiro_Lote_Pai_ID_Lote"
                                            " FROM PR_Ordem_Producao_Proc_Item_Destino D JOIN CE_Lote L ON L.ID_Empresa = D.ID_Empresa"
                                            " AND L.Serie_Lote = D.Serie_Lote_Filho AND L.ID_Lote = D.ID_Lote_Filho"
                                            " WHERE D.ID_Ordem_Producao = %1 ORDER BY D.ID_OP_Proc_Item_Destino")
                                 .arg(numero);
    EXPECT_EQ(linhas(destinos), QStringList({"3 3 1 A1002", "3 3 1 A1002", "3 3 1 A1002", "2.98 3 1 A1002"}));

    // Finalised: its process waits for the shear.
    messages.expect(Confirmation, QStringLiteral("Deseja realmente finalizar a ordem de produção?"), Answer::Yes);
    click(&ordem, "btnFinalizar");
    messages.verify();
    EXPECT_EQ(servidor(QStringLiteral("SELECT O.ID_Status_Ordem_Producao || ' ' || P.ID_Status_Processo FROM PR_Ordem_Producao O"
                                      " JOIN PR_Ordem_Producao_Processo P ON P.ID_Ordem_Producao = O.ID_Ordem_Producao"
                                      " WHERE O.ID_Ordem_Producao = %1")
                           .arg(numero)),
              QStringLiteral("2 2"));

    // Received: the coil leaves its warehouse, the four pallets enter the finished goods'.
    const qint64 recebimento = Receber(numero);
    ASSERT_GT(recebimento, 0);
    EXPECT_EQ(servidor(QStringLiteral("SELECT R.ID_Status_OP_Receb || ' ' || P.ID_Status_Processo FROM PR_Ordem_Producao_Receb R"
                                      " JOIN PR_Ordem_Producao_Processo P ON P.ID_Ordem_Producao = R.ID_Ordem_Producao"
                                      " AND P.ID_Ordem_Producao_Proc = R.ID_Ordem_Producao_Proc WHERE R.ID_Ordem_Producao_Receb = %1")
                           .arg(recebimento)),
              QStringLiteral("2 3"));
    EXPECT_EQ(servidor(QStringLiteral("SELECT Saldo_Atual_Lote FROM CE_Lote_Saldo WHERE ID_Empresa = 1 AND Serie_Lote = 'A' AND ID_Lote = 1002"
                                      " AND ID_Almoxarifado = 1")),
              QStringLiteral("0"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT S.ID_Almoxarifado || ' ' || S.Saldo_Atual_Lote FROM PR_Ordem_Producao_Proc_Item_Destino D"
                                    " JOIN CE_Lote_Saldo S ON S.ID_Empresa = D.ID_Empresa AND S.Serie_Lote = D.Serie_Lote_Filho"
                                    " AND S.ID_Lote = D.ID_Lote_Filho WHERE D.ID_Ordem_Producao = %1 ORDER BY D.ID_OP_Proc_Item_Destino")
                         .arg(numero)),
              QStringList({"3 3", "3 3", "3 3", "3 2.98"}));
    // The child lots are numbered in the series in force; the printer (a device: each label
    // replaces the last one written) holds the last pallet's label.
    const QStringList lotes = linhas(QStringLiteral("SELECT Serie_Lote_Filho || ID_Lote_Filho FROM PR_Ordem_Producao_Proc_Item_Destino"
                                                    " WHERE ID_Ordem_Producao = %1 ORDER BY ID_OP_Proc_Item_Destino")
                                         .arg(numero));
    ASSERT_EQ(lotes.size(), 4);
    for (const QString &lote : lotes)
        EXPECT_TRUE(lote.startsWith(QLatin1Char('A'))) << lote.toStdString();
    QFile etiquetas(QDir(pasta.path()).filePath(QStringLiteral("processo.prn")));
    ASSERT_TRUE(etiquetas.open(QIODevice::ReadOnly));
    const QByteArray escrito = etiquetas.readAll();
    EXPECT_TRUE(escrito.contains(QStringLiteral("\"A%1\"").arg(lotes.last().mid(1).toInt(), 6, 10, QLatin1Char('0')).toLatin1()));
    EXPECT_TRUE(escrito.contains("Palete 4 da bobina A001002"));
    EXPECT_EQ(pausas.milliseconds(), QList<int>({2000, 2000, 2000, 2000}));
}
