#pragma once
// "Histórico de Instrução Bancária do Título": the bank instructions of one title in date order:
// those it carried in remittance batches sent (REM), in batches of loose instructions sent (RIA)
// and in the returns processed (RET), each with the title's current account. Read-only.
//
// Public field (a property of the same name through the registry): ID_Titulo, the base's.

#include "client/finance/Historico_do_Titulo.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

class TfrmFI_Titulo_Historico_de_Instrucao : public TfrmFI_Historico_do_Titulo {
public:
    explicit TfrmFI_Titulo_Historico_de_Instrucao(QWidget *owner = nullptr);

    vx::ClientDataSet cdsFI_Titulo_Instrucao_Bancaria{QStringLiteral("cdsFI_Titulo_Instrucao_Bancaria")};
    vx::DataSource dsFI_Titulo_Instrucao_Bancaria;
    vx::DBGrid *dbgFI_Titulo_Instrucao_Bancaria = nullptr;

protected:
    void Carregar_Historico() override;
};
