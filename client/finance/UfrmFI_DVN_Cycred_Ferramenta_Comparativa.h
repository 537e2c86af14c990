#pragma once
// CYCRED's credit limits compared with the insurer limits on the customers: the workbook the
// user downloads from the insurer's site (one buyer per row, by CNPJ root) against the customers
// of company groups 1 and 10 with an insurer limit, matched by root; the grid lists each limit
// that differs, each customer the sheet lacks and each sheet row without customer.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vx {
class DirectoryEdit;
class StringGrid;
} // namespace vx

class TfrmFI_DVN_Cycred_Ferramenta_Comparativa : public QDialog {
public:
    explicit TfrmFI_DVN_Cycred_Ferramenta_Comparativa(QWidget *owner = nullptr);

    QGroupBox *gbArquivo_a_Ser_Gerado = nullptr;
    vx::DirectoryEdit *fneArquivo_a_Ser_Gerado = nullptr;
    QLineEdit *edtNumero_Apolice = nullptr;
    QPushButton *btnComparar = nullptr;
    vx::StringGrid *sgDiferencas = nullptr;

    vx::ClientDataSet cdsPG_Terceiro_Limite_de_Credito{QStringLiteral("cdsPG_Terceiro_Limite_de_Credito")};
    vx::ClientDataSet RxMDDados_Planilha_Cycred{QStringLiteral("RxMDDados_Planilha_Cycred")};
    vx::ClientDataSet RxMDDiferencas{QStringLiteral("RxMDDiferencas")};

    void btnCompararClick();

private:
    // Reads the buyers of the sheet into RxMDDados_Planilha_Cycred; false (with its message)
    // when the sheet is not the policy's or has no heading row.
    bool Ler_Planilha(const QString &Arquivo, const QString &Apolice);
    void Abrir_Terceiros_com_Limite_Seguradora();
    void Comparar();
    void Verificar_Fim_Planilha();
    void Verificar_Fim_Registros_BD();
    void Incluir_Diferenca_de_Limite();
    void Incluir_Diferenca_Somente_Cadastro();
    void Incluir_Diferenca_Somente_Planilha();
    void Exibir_Diferencas();

    bool Fim_Planilha = false;
    bool Fim_Registros_BD = false;
    qint64 Chave_Anterior_Planilha = 0;
    qint64 Chave_Anterior_BD = 0;
};
