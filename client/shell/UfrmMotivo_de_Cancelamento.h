#pragma once
// Read-only details of a cancellation: which document, when, by whom and why. The caller
// creates it with an owner, sets the public fields, shows it modally and frees it.

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;

class TfrmMotivo_de_Cancelamento : public QDialog {
public:
    explicit TfrmMotivo_de_Cancelamento(QWidget *owner);

    QString Caption_Label_Data;        // blank: "Data do Cancelamento: "
    QString Caption_Label_Responsavel; // blank: "Resp. Cancelamento: "
    QString Identificador_Processo;    // composed by the caller ("SV/Item: 12/3")
    QString Data_Cancelamento;         // already formatted by the caller
    QString Motivo_Cancelamento;
    QString Justificativa_Cancelamento; // optional
    int ID_Entidade_Resp_Cancelamento = 0;

    QLabel *lblIdentificador_Processo = nullptr;
    QLabel *lblData_Cancelamento = nullptr;
    QLabel *lblResp_Cancelamento = nullptr;
    QPlainTextEdit *memoMotivo = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
};
