#pragma once
// The hardware and system data of the computer the client runs on, read locally on
// request; nothing is sent to the server.

#include "client/shell/UfrmCA_Equipamento.h"

#include <QDialog>

class QPushButton;

class TfrmCA_Equipamento_Dados : public QDialog {
public:
    explicit TfrmCA_Equipamento_Dados(QWidget *owner = nullptr);

    QPushButton *btnBuscar_Dados = nullptr;
    TDados_Equipamento_Caixas Dados;

    void btnBuscar_DadosClick();
};
