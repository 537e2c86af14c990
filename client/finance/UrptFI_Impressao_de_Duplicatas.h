#pragma once
// The duplicates (trade bills) of the printing window on A4 through the print preview: one
// band of 131 mm per duplicate with the bill's frame, the issuer and the drawee.
//
//   TrptFI_Impressao_de_Duplicatas r(titulos);   // the window's rows
//   r.Tipo_Data_Emissao_Duplicata = 0;           // 0 the document's date, 1 today
//   r.Imprimir_Duplicatas_Como_Sendo_Matriz = false;
//   r.Permite_a_Impressao_de_Duplicatas = false; // behaviour 116
//   r.Visualizar(owner);
//
// The two images and the two lines of the collection office come from the settings file
// (section "IMPRESSORA_DUPLICATA", docs/formats.md).

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;

namespace vx::report {
class Report;
}

// The value a duplicate carries: a liquidated one (status 3) its full value, else its balance.
vx::Decimal Valor_da_Duplicata(int ID_Status_Titulo, const vx::Decimal &Titulo_Valor, const vx::Decimal &Titulo_Saldo);
// Three lines of 60 characters of the amount in words, filled with "*", in reais.
QStringList Valor_por_Extenso_Duplicata(const vx::Decimal &Valor);

class TrptFI_Impressao_de_Duplicatas {
public:
    explicit TrptFI_Impressao_de_Duplicatas(vx::ClientDataSet &Titulos);

    int Tipo_Data_Emissao_Duplicata = 0;
    bool Imprimir_Duplicatas_Como_Sendo_Matriz = false;
    bool Permite_a_Impressao_de_Duplicatas = false;
    QStringList VExt;

    vx::ClientDataSet cdsFI_Titulo_Impressao{QStringLiteral("cdsFI_Titulo_Impressao")};

    // Asks, for each liquidated duplicate the user may print as open, whether to; then lays
    // out the report.
    std::unique_ptr<vx::report::Report> Relatorio();
    void Visualizar(QWidget *Dono);

    // The issuer's texts, read by Relatorio().
    struct Dados_Empresa {
        QString Razao_Social, Endereco, Municipio_Estado_CEP, Inscricao, Telefones;
    };
    Dados_Empresa Carregar_Dados_da_Empresa() const;
    // "CNPJ … - Inscr. Est. …" of the group's head office: its available company of lowest id.
    QString Carregar_CNPJ_IE_Matriz() const;

private:
    std::vector<bool> Marca_Liquidada; // per row, in order
};
