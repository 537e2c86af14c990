#pragma once
// "GIA Eletrônica - Ocorrências": the occurrences (adjustment sub-items) of one GIA period, of
// the own ICMS or the tax substitution, with the occurrence's state registrations below.

#include "client/tax/Janela_GIA.h"

class QComboBox;

class TfrmLF_GIA_Ocorrencia : public TfrmLF_GIA_Detalhe_Padrao {
public:
    explicit TfrmLF_GIA_Ocorrencia(QWidget *owner = nullptr);

    int Codigo_SubItem_Selecionado = 0;
    int Apuracao_ICMS_Propria_ou_ST_Selecionada = 0;

    vx::ClientDataSet cdsLF_GIA_Ocorrencia{QStringLiteral("cdsLF_GIA_Ocorrencia")};
    QComboBox *cbApuracao_ICMS_Propria_ou_ST = nullptr;
    Grade *Grade_IE = nullptr;
    Grade *Grade_IE_Substituto = nullptr;
    Grade *Grade_IE_Substituido = nullptr;

    void FormShow() override;
    void btnconfirmarClick() override;

protected:
    void Registro_Mudou() override;

private:
    QString Condicao_Ocorrencia() const;
    template <class Janela>
    void Abrir_Inscricoes(const Grade &grade, const char *coluna);
};
