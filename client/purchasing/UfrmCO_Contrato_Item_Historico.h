#pragma once
// The changes of one contract item as the server recorded them ("retornar_historico_contrato_item"):
// one line per earlier version, who changed it and when, its price and rates.

#include <QDialog>

class QLabel;
class QTreeWidget;

class TfrmCO_Contrato_Item_Historico : public QDialog {
public:
    explicit TfrmCO_Contrato_Item_Historico(QWidget *owner = nullptr);

    int ID_Contrato_Historico = 0;      // in
    int ID_Contrato_Item_Historico = 0; // in
    bool Registros_Retornados = false;  // out: the server answered with a history

    QLabel *lbItem_Contrato = nullptr;
    QTreeWidget *TreeHistorico_Contrato_Item = nullptr;

    // Asks for the item's history and lists it.
    void Montar_Arvore();
};
