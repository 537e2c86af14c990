#pragma once
// "Exportacao  do Pedido de Compra CSN para Planilha": one purchase order written as the steel
// mill's order form (.xlsx): the framed header with supplier, buyer and conditions, a grid of
// eleven columns with at least twenty item lines, and the notes block. The saved file is then
// handed to the desktop's spreadsheet program.
//
// Inputs, set as Qt properties by the purchase order window: ID_Pedido_Compra_Selecionado,
// ID_Terceiro_Selecionado and Nome_Pasta_de_Trabalho (proposed file name and sheet name).

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QPushButton;

namespace vx {
class DirectoryEdit;
class XlsxSheet;
} // namespace vx

class TfrmCO_Pedido_Exportacao_Planilha_CSN : public QDialog {
public:
    explicit TfrmCO_Pedido_Exportacao_Planilha_CSN(QWidget *owner = nullptr);

    int ID_Pedido_Compra_Selecionado = 0;
    int ID_Terceiro_Selecionado = 0;
    QString Nome_Pasta_de_Trabalho;

    vx::ClientDataSet cdsCO_Pedido_Item{QStringLiteral("cdsCO_Pedido_Item")};

    vx::DirectoryEdit *fneArquivo_a_Ser_Gerado = nullptr;
    QPushButton *btnExportar = nullptr;

    void btnExportarClick();
    // Fills the sheet from the order's items (opens cdsCO_Pedido_Item).
    void Preencher_Planilha_Pedido(vx::XlsxSheet &Planilha);

    static QString Sentenca_Itens(int ID_Pedido_Compra);
    // Thickness x width, then x length unless the product's type is of subgroup 2 (sheets
    // sold by the width alone).
    static QString Dimensao(double Espessura, double Largura, double Comprimento, int ID_SubGrupo_Produto);
    // The clause closing the notes block, by order type.
    static QString Clausula_Tipo_Pedido(int ID_CO_Tipo_Pedido);
    // A worksheet name the file format accepts: []:*?/\ become "_", at most 31 characters.
    static QString Nome_Planilha(const QString &Nome);
    // The file actually written: ".xlsx" added when missing, a bare name in the documents folder.
    static QString Caminho_Arquivo(const QString &Nome);

protected:
    void showEvent(QShowEvent *event) override;
};
