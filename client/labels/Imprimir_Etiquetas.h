#pragma once
// The label service: the one way every window prints labels. The caller creates it owned by
// itself, sets the company and one group of key fields, calls Execute and frees it. Execute
// asks for confirmation, sends "gerar_etiquetas" to the production module and prints each
// label of the reply: as EPL2 on the label printers when both are set in the settings file,
// otherwise through the label report forms on a printer chosen once per run.
//
// Areas that do not link this library open it through the window registry under the name
// "TImprimir_Etiquetas", with properties named as the public fields below (the received
// invoice's as Data_Emissao_NF_Recebimento, Serie_NF_Recebimento, Nota_Fiscal_Recebimento).

#include <QDateTime>
#include <QDomDocument>
#include <QObject>
#include <QString>

#include <memory>

class QDomElement;
class QWidget;
class TConexao_Cliente;
class TrptEtiqueta;

struct TRecebimento_NF {
    QDateTime Data_Emissao_NF_Recebimento;
    QString Serie_NF_Recebimento;
    int Nota_Fiscal_Recebimento = 0;
};

class TImprimir_Etiquetas : public QObject {
public:
    // Reads the settings file again (a missing file throws the settings reader's error).
    explicit TImprimir_Etiquetas(QObject *owner);
    ~TImprimir_Etiquetas() override;

    int ID_Empresa_Gerar_Etiquetas = 0;
    int ID_Recebimento = 0;
    int ID_Ordem_Separacao = 0;
    int ID_Ordem_Producao_Receb = 0;
    int ID_Expedicao = 0;
    TRecebimento_NF Recebimento_NF;
    int ID_Pedido_Venda = 0;
    int ID_Pedido_Venda_Item = 0;
    QDateTime Data_Entrega_Item_PV;
    QString Serie_Lote;
    int ID_Lote = 0;
    int ID_Almoxarifado = 0;
    // Third party of the lot balance; with an invoice received, its supplier.
    int ID_Terceiro = 0;
    double Saldo_Lote = 0;
    int ID_Ordem_Producao = 0;
    int ID_Ordem_Producao_Processo = 0;
    int Qtde_de_Etiquetas_Necessarias = 0;
    int ID_Serie_Nota_Fiscal = 0;
    int ID_Nota_Fiscal = 0;
    int ID_Terceiro_Enderecamento = 0;
    // Index of the printer of the report forms; negative when the user chose none.
    int Impressora_de_Etiqueta_Selecionada = 0;

    void Execute();

    // Sets the public fields named by the object's properties (the registry's openers).
    void Ler_Propriedades(const QObject &Origem);

private:
    bool Nenhuma_Chave_Informada() const;
    QString Montar_Requisicao() const;
    // One label of the reply, by its type and the workstation's printers.
    void Imprimir_Etiqueta(const QDomElement &Etiqueta, int Numero);

    // The label-printer routines answer whether the writer wrote the label.
    bool Imprimir_Etiqueta_Cliente_EPL(const QDomElement &No);
    bool Imprimir_Etiqueta_Processo_EPL(const QDomElement &No);
    bool Imprimir_Etiqueta_Ordem_Producao_EPL(const QDomElement &No);
    bool Imprimir_Etiqueta_Enderecamento_EPL(const QDomElement &No);
    void Imprimir_Etiqueta_Cliente_RV(const QDomElement &No);
    void Imprimir_Etiqueta_Processo_QR(const QDomElement &No);
    void Imprimir_Etiqueta_Ordem_Producao_QR(const QDomElement &No);
    void Imprimir_Etiqueta_Enderecamento_QR(const QDomElement &No);
    // rptEtiqueta, new, for a label of that type on the label printers of this service's
    // settings.
    TrptEtiqueta &Criar_Escritor(int Tipo);

    bool Verificar_Lote_Fornecedor_na_Etiqueta();
    int Retornar_Terceiro_da_Empresa();
    QString Retornar_Semana_Ano_Manufatura(int ID_Empresa, const QString &Serie, int Lote);

    QWidget *Janela() const;

    std::unique_ptr<TrptEtiqueta> rptEtiqueta;
    std::unique_ptr<TConexao_Cliente> Conexao_Cliente_Gerar_Etiquetas;
    QDomDocument Resultado_XML_Gerar_Etiquetas;
    int ID_Pedido_Venda_Etiqueta_Cliente = 0;
};
