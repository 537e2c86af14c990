#pragma once
// "Atribuir Instrução Bancária Avulsa": the loose instructions (27 to 34) the bank of a loose
// batch's account has a code for; choosing one asks whether to add it to the title, and the
// dialog closes either way. ID_Instrucao_Bancaria_Selecionada stays 0 when none was taken.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QComboBox;

class TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao : public QDialog {
public:
    explicit TfrmFI_Bordero_Instrucao_Avulsa_Atribuir_Instrucao(QWidget *owner = nullptr);

    qint64 ID_Banco_Selecionado = 0;              // in: the bank's number
    qint64 ID_Instrucao_Bancaria_Selecionada = 0; // out

    vx::ClientDataSet cdsFI_Instrucao_Bancaria{QStringLiteral("cdsFI_Instrucao_Bancaria")};
    QComboBox *cbInstrucao_Bancaria = nullptr;

    // The select of the bank's loose instructions (their ids and descriptions).
    static QString Sentenca_Instrucoes_Avulsas(qint64 banco);
    // How many loose instructions the bank has.
    static qint64 Quantidade_Instrucoes_Avulsas(qint64 banco);
    void FormShow();
    void cbInstrucao_BancariaSelect(int indice);

protected:
    void showEvent(QShowEvent *event) override;
};
