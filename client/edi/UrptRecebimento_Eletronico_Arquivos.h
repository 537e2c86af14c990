#pragma once
// The print of one received RND 001 file: a page per schedule item (programme, last delivery,
// accumulated quantities, supplementary data) followed by its deliveries. The reception window
// fills the three memory tables and prints straight to the default printer.
//
//   TrptRecebimento_Eletronico_Arquivos rpt;   // or TrptRecebimento_Didado
//   rpt.Abrir_Tabelas();  ... append rows ...  rpt.Imprimir();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

class TrptRecebimento_Eletronico_Arquivos {
public:
    TrptRecebimento_Eletronico_Arquivos();
    virtual ~TrptRecebimento_Eletronico_Arquivos() = default;

    vx::ClientDataSet cdsInterpretacao_Arquivo_Eletronico{QStringLiteral("cdsInterpretacao_Arquivo_Eletronico")};
    vx::ClientDataSet tblInterpretacao_Arquivo_Eletronico_Item{QStringLiteral("tblInterpretacao_Arquivo_Eletronico_Item")};
    vx::ClientDataSet cdsInterpretacao_Arquivo_Eletronico_Item{QStringLiteral("cdsInterpretacao_Arquivo_Eletronico_Item")};
    vx::report::Report rptRecebimento_Arquivo_Eletronico;
    vx::report::TextItem *qrlTitulo = nullptr;

    // The three tables, empty, with their columns.
    void Abrir_Tabelas();
    // Links the printed schedule rows to the summary rows by ID_Interpretacao.
    void Ligar_Itens();
    // To the default printer (or the redirect file), without preview.
    void Imprimir();

    // The width of a text column of the summary row (longer values keep their first characters);
    // 0 for the other columns.
    static int Largura_Coluna(const QString &Coluna);

protected:
    // Didado's form: its own title and item caption, no decimals or last-invoice line, values as stored.
    explicit TrptRecebimento_Eletronico_Arquivos(bool Didado);

private:
    void Montar_Relatorio();

    bool Didado_;
    vx::report::DataSetRows resumo_{cdsInterpretacao_Arquivo_Eletronico};
    vx::report::DataSetRows itens_{cdsInterpretacao_Arquivo_Eletronico_Item};
};

class TrptRecebimento_Didado : public TrptRecebimento_Eletronico_Arquivos {
public:
    TrptRecebimento_Didado() : TrptRecebimento_Eletronico_Arquivos(true) {}
};

// A schedule column of slot n (1..7): "Qtd_Entr_Embarque_Item_" and 3 give "Qtd_Entr_Embarque_Item_03".
QString Coluna_Entrega(const char *Coluna, int n);
// The printed forms of a delivery slot on TrptRecebimento_Eletronico_Arquivos: the date
// "00/00/00" empty; the quantity divided by 10 to the decimals digit, empty at 0 or less.
QString Data_Entrega_Impressa(const QString &Data);
QString Quantidade_Entrega_Impressa(qint64 Quantidade, int Casas_Decimais);
