#pragma once
// "GIA Eletrônica": one GIA-SP declaration per company and month, with the period's amounts
// per CFOP and its occurrences below; "Processar GIA" has the server fill the period's details
// from the tax books and "Gerar Arquivo GIA" writes the declaration's file.

#include "client/tax/Janela_GIA.h"

class QComboBox;
class QPushButton;
namespace vx {
class DBEdit;
} // namespace vx

class TfrmLF_GIA : public TfrmLF_GIA_Padrao {
public:
    explicit TfrmLF_GIA(QWidget *owner = nullptr);

    vx::ClientDataSet cdsLF_GIA{QStringLiteral("cdsLF_GIA")};

    vx::DBEdit *dbedtMes = nullptr;
    vx::DBEdit *dbedtAno = nullptr;
    QComboBox *cbRegime_Tributario = nullptr;
    QComboBox *cbTipo_da_GIA = nullptr;
    QComboBox *cbMovimento = nullptr;
    QComboBox *cbTransmitida = nullptr;
    QPushButton *btnProcessar_GIA = nullptr;
    QPushButton *btnGerar_Arquivo_GIA = nullptr;
    Grade *Grade_CFOP = nullptr;
    Grade *Grade_Ocorrencias = nullptr;

    bool Ja_Existe_Registro_com_este_Ano_Mes_nesta_Empresa();

    void btnconfirmarClick() override;
    void btnProcessar_GIAClick();
    void btnGerar_Arquivo_GIAClick();

protected:
    void Registro_Mudou() override;

private:
    bool Arquivo_Ja_Gerado() const;
};
