#pragma once
// "Observações dos Pedidos de Venda em Faturamento": the notes of the sales orders whose items
// an invoice bills, shown before the invoice is finalised. "Ok" tells the invoice window that
// they were read. Opened by name, the fields are also properties of the same name.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TfrmObservacoes_PV_para_Faturamento : public QDialog {
public:
    explicit TfrmObservacoes_PV_para_Faturamento(QWidget *owner = nullptr);

    // ---- Public fields ----
    int ID_Serie = 0;       // in
    int ID_Nota_Fiscal = 0; // in
    bool Leitura_Observacoes_OK = false; // out

    vx::ClientDataSet cdsObservacoes_PV{QStringLiteral("cdsObservacoes_PV")};
    QPlainTextEdit *mmObservacoes_PV = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancelar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void Mostrar_Observacoes();
};
