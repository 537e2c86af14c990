#pragma once
// TfrmProcura_PT_Entrada_Saida ("Procura de Entrada / Saída"): the open gate entries of the
// current company, from which the invoice, truck-loading, goods-receipt and lot windows take
// the truck of a document. A double click on a row chooses it and closes the picker.
//
//   TfrmProcura_PT_Entrada_Saida procura(this);
//   procura.Processo_de_Descarga = true;          // unloading entries
//   vx::showModal(procura);
//   if (procura.ID_PT_Entrada_Saida > 0) { /* procura.Placa, procura.ID_Tipo_Caminhao */ }
//
// Opened through the window registry, the inputs come as Qt properties of the same names
// (read when shown) and the outputs ID_PT_Entrada_Saida, Placa and ID_Tipo_Caminhao are left
// as properties when it closes (0 and empty when nothing was chosen).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

namespace vx {
class DBGrid;
}

class TfrmProcura_PT_Entrada_Saida : public QDialog {
public:
    explicit TfrmProcura_PT_Entrada_Saida(QWidget *owner = nullptr);

    // ---- Inputs ----
    int ID_Status_PT_Entrada_Saida_a_Ser_Filtrado = 0; // 0 or less: statuses 2, 3 and 4
    bool Processo_de_Descarga = false;                 // unloading ("E") entries, else loading ("S")
    bool Filtrar_PT_Entradas_Saidas_Para_o_Recebimento = false;
    int ID_Terceiro_Atual = 0;
    QString Serie_Nota_Fiscal_Receb_Atual;
    int Nota_Fiscal_Receb_Atual = 0;
    bool Filtrar_PT_Entradas_Saidas_Para_o_Processo_51 = false;
    // ---- Outputs ----
    int ID_PT_Entrada_Saida = 0; // 0: nothing chosen
    QString Placa;
    int ID_Tipo_Caminhao = 0;
    // ---- Internal ----
    QString Sentenca_SQL_Padrao;
    QString Sentenca_SQL_Atual;

    vx::ClientDataSet cdsPT_Entrada_Saida{QStringLiteral("cdsPT_Entrada_Saida")};
    vx::DataSource dsPT_Entrada_Saida;
    vx::DBGrid *dbgPT_Entrada_Saida = nullptr;

    void FormShow();
    void dbgPT_Entrada_SaidaDblClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Ler_Propriedades();
    QString Montar_Sentenca() const;
};
