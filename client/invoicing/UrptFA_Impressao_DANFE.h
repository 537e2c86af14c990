#pragma once
// The DANFE of one authorised NF-e on A4 landscape: the receipt stub at the left edge (first
// page only), the issuer header with the access key as Code 128 C, recipient, instalments, tax
// totals, carrier and volumes, the item grid and the additional data.
//
//   TrptFA_Impressao_DANFE danfe(owner);
//   danfe.Carregar(dados);                 // the prepared header and item rows (TDados_DANFE)
//   danfe.Contar_Paginas();                // Total_Paginas, as two digits
//   danfe.Preencher_Vencimentos_e_Valores_Duplicatas();
//   danfe.Preencher_Dados_Adicionais_NFe();
//   danfe.Preencher_Canhoto_Nota_Fiscal_Eletronica();
//   danfe.Visualizar();                    // or vx::report::writePdf(danfe.qrpDANFE, path)
//
// The issuer's logo is the installation's picture the quality certificate prints
// ("Logotipo_Certificado.png" in the system folder); without it the box holds no picture.

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

class QWidget;
class TDados_DANFE;

class TrptFA_Impressao_DANFE {
public:
    explicit TrptFA_Impressao_DANFE(QWidget *owner = nullptr);

    // ---- Public fields, set by the caller ----
    QString Total_Paginas = QStringLiteral("01");
    // Printed in the five tax boxes instead of the header's when the invoice has returned goods.
    vx::Decimal Valor_Base_Calculo_ICMS;
    vx::Decimal Valor_ICMS;
    vx::Decimal Valor_IPI;
    vx::Decimal Valor_Total_Produtos;
    vx::Decimal Valor_Total_Nota_Fiscal;

    vx::ClientDataSet cdsFA_Impressao_DANFE{QStringLiteral("cdsFA_Impressao_DANFE")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Item_DANFE{QStringLiteral("cdsFA_Nota_Fiscal_Item_DANFE")};
    vx::ClientDataSet cdsVencimentos{QStringLiteral("cdsVencimentos")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Texto{QStringLiteral("cdsFA_Nota_Fiscal_Texto")};

    vx::report::Report qrpDANFE;

    // Copies the prepared rows (items by invoice and item number) and the five totals.
    void Carregar(const TDados_DANFE &Dados);
    // Lays the report out once to count its pages into Total_Paginas ("03").
    int Contar_Paginas();

    void Preencher_Vencimentos_e_Valores_Duplicatas();
    void Preencher_Dados_Adicionais_NFe();
    void Preencher_Canhoto_Nota_Fiscal_Eletronica();
    // The stub, its borders and the dotted cutting line on page 1; nothing of them on later pages.
    void Ativar_ou_Desativar_Canhoto_da_NFe(int Pagina);

    // The first six receivable titles of the invoice, by due date.
    static QString Sentenca_Vencimentos(int ID_Empresa, int ID_Terceiro, int ID_Nota_Fiscal, const QDate &Data_Emissao);

    // The print preview (modal).
    void Visualizar();

    static QString Arquivo_Logotipo();
    static QString Mascara_Chave_Acesso() { return QStringLiteral("99-99/99-99.999.999/9999-99-99-999-999.999.999-999.999.999-9"); }
    // The group's trade name on the stub: "Vandrelux - " and the prefix + " - " taken out, trimmed.
    static QString Nome_Fantasia_Canhoto(const QString &Nome_Fantasia, const QString &Prefixo_Grupo);
    // The CST cell: the origin digit of the lot's purchase origin (3 -> "2", 5 -> "1", else "0")
    // followed by the item's code.
    static QString CST_Item(int ID_Origem_Compra, const QString &Codigo_ICMS_CST);
    // The unit price in the grid: five decimals for pieces.
    static QString Preco_Unitario(const vx::Decimal &Preco, const QString &Codigo_Unidade);

private:
    void Montar_Cabecalho();
    void Montar_Corpo();
    void Montar_Itens();
    void Montar_Dados_Adicionais();
    void Montar_Canhoto();
    void Preencher_Cabecalho();
    void Preencher_Corpo();
    void Preencher_Item(vx::report::Band &Banda, const vx::report::ReportContext &c);
    QString Cabecalho(const char *Campo) const;
    vx::Decimal Valor_Cabecalho(const char *Campo) const;
    bool Possui_Retorno() const;

    QWidget *owner_;
    vx::report::DataSetRows itens_;
    int primeiroDigitoCFOP_ = -1; // read once per DANFE: the recipient's place
};
