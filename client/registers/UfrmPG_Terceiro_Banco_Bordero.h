#pragma once
// "Atribuição de Bancos para Bordero": the banks through which the titles of a third party may
// go in collection batches. The list belongs to the CNPJ root (the first eight characters of
// CNPJ_CPF), so every branch of one legal entity shares it. Opened by the third party register
// with ID_Terceiro_Selecionado.

#include "client/registers/Atribuicao_Terceiro.h"

class TfrmPG_Terceiro_Banco_Bordero : public TfrmAtribuicao_Terceiro {
public:
    explicit TfrmPG_Terceiro_Banco_Bordero(QWidget *owner = nullptr);

    // Derived on showing: "0" when the third party has no document number.
    QString Raiz_CNPJ;

protected:
    void FormShow() override;
    void Carregar_Listas() override;
    void Adicionar() override;
    void Remover() override;

private:
    void Enviar(const vx::ClientDataSet &Origem, bool Inserir);
};
