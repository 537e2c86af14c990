#pragma once
// "Escrituração Fiscal Digital - EFD": the SPED EFD ICMS/IPI file of the current company for a
// period. The run checks the options and the data, asks for the ICMS due date, then writes the
// blocks of the layout in their order into a temporary file beside the chosen one, which takes
// its place only when the last block is written; any error leaves an earlier file as it was.
// The rules are in docs/tax.md.

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QDomDocument>
#include <QList>
#include <QStringList>

#include <utility>
#include <vector>

class Arquivo_SPED;
class QComboBox;
class QPushButton;
namespace vx {
class DBDateEdit;
class DirectoryEdit;
} // namespace vx

class TfrmLF_Escrituracao_Fiscal_Digital : public QDialog {
public:
    explicit TfrmLF_Escrituracao_Fiscal_Digital(QWidget *owner = nullptr);

    vx::DirectoryEdit *fneArquivo_a_Ser_Gerado = nullptr;
    vx::DBDateEdit *edtPeriodo_Inicial = nullptr;
    vx::DBDateEdit *edtPeriodo_Final = nullptr;
    QComboBox *cboxFinalidade_do_Arquivo = nullptr;
    QComboBox *cboxPerfil_Apresentacao_Arquivo_Fiscal = nullptr;
    QComboBox *cboxIndicador_Tipo_Atividade = nullptr;
    QComboBox *cbDetalhar_Registros_de_Inventario = nullptr;
    QComboBox *cbMotivo_Inventario = nullptr;
    QPushButton *btnProcessar = nullptr;

    vx::ClientDataSet cdsLF_Mercadoria{QStringLiteral("cdsLF_Mercadoria")};
    vx::ClientDataSet cdsPG_Unidade{QStringLiteral("cdsPG_Unidade")};
    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    vx::ClientDataSet cdsNotas_Faltantes{QStringLiteral("cdsNotas_Faltantes")};
    vx::ClientDataSet cdsLF_Apuracao{QStringLiteral("cdsLF_Apuracao")};
    vx::ClientDataSet cdsCT_Lancamento{QStringLiteral("cdsCT_Lancamento")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Item{QStringLiteral("cdsFA_Nota_Fiscal_Item")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Texto{QStringLiteral("cdsFA_Nota_Fiscal_Texto")};
    vx::ClientDataSet cdsFI_Titulo{QStringLiteral("cdsFI_Titulo")};
    vx::ClientDataSet cdsLF_CIAP_Movto{QStringLiteral("cdsLF_CIAP_Movto")};
    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};
    vx::ClientDataSet cdsPG_Centro_Custo{QStringLiteral("cdsPG_Centro_Custo")};

    // The run's settings (one run).
    bool Detalhar_Registros_de_Inventario = false;
    QString Versao_do_Layout;
    QString Zeros_a_Esquerda_Produto;
    QString Finalidade, Perfil, Atividade, Motivo_Inventario;
    QDate Periodo_Inicial, Periodo_Final, Data_Vencimento_ICMS, Data_do_Estoque;

    void btnProcessarClick();

    // The block writers, in the order of the file; each later block adds its own here.
    using Escritor_Bloco = void (TfrmLF_Escrituracao_Fiscal_Digital::*)(Arquivo_SPED &);
    std::vector<Escritor_Bloco> Blocos;
    void Escrever_Bloco_0(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_C(Arquivo_SPED &Arquivo);
    // Block D: the road freight bills (D100, D190) and communication bills (D500, D590).
    void Escrever_Bloco_D(Arquivo_SPED &Arquivo);
    // Block H: the inventory of the stock snapshot (H005, H010) when it is detailed.
    void Escrever_Bloco_H(Arquivo_SPED &Arquivo);
    // Block K (from layout 010) and block 1 (1010 from layout 006), without data.
    void Escrever_Bloco_K(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_1(Arquivo_SPED &Arquivo);
    // Block 9: one 9900 per register in the layout's order, 9990 and the file's total 9999.
    void Escrever_Bloco_9(Arquivo_SPED &Arquivo);
    // The registers of the 9900 lines in their order; one whose gate is closed for the layout
    // version and year is marked with a leading "-".
    static QStringList Registros_Bloco_9(int Versao, int Ano);
    // The snapshot's total values, one row; its items grouped by code, property, participant,
    // description and account.
    static QString Sentenca_Totais_Inventario(int Empresa, const QDate &Estoque);
    static QString Sentenca_Itens_Inventario(int Empresa, const QDate &Estoque, const QString &Zeros_Produto);
    void Escrever_Bloco_E(Arquivo_SPED &Arquivo);
    // Block G: the month's CIAP register (G001 to G990), from layout 004.
    void Escrever_Bloco_G(Arquivo_SPED &Arquivo);

    // 0005 from the own third party's trade name, CEP, address, number, complement,
    // district, phone and fax (area code and number) and e-mail.
    static QStringList Campos_0005(const QStringList &Terceiro);
    // 0150 from the participant select's row (its columns by name).
    static QStringList Campos_0150(const vx::ClientDataSet &Participante);
    // The participants' code as every record writes it: the document's digits, or the third
    // party's key when it has none (a foreign customer).
    static QString Coluna_Cod_Part(const QString &Terceiro);

    QString Sentenca_Notas_Faltantes() const;
    // The first state (abbreviation) whose rate-difference assessment of the month has no FCP
    // code while the period's invoices to it carry fund amounts; null when there is none.
    static QString Sentenca_Estado_sem_Codigo_FCP(int Empresa, const QDate &Inicio, const QDate &Fim);
    QString Sentenca_Participantes() const;
    QString Sentenca_Unidades() const;

    // Block 0 after the units: the items (0200, each with its 0220), the assets (0300, 0305),
    // natures (0400), texts (0450), observations (0460), the account (0500), the cost centres
    // (0600) and the block's closing (0990, nine digits).
    void Escrever_Fim_Bloco_0(Arquivo_SPED &Arquivo);
    // The items of the period: its exits' invoice items (without NF-e key), its entries' receipt
    // items (but natures Naturezas_Excluidas), the stock snapshot's products when the inventory
    // is detailed, and the products returned from processing; one row each, by COD_ITEM as text.
    struct Periodo_Itens {
        int Empresa = 0;
        QDate Inicio, Fim, Estoque;
        QString Zeros_Produto;
        bool Inventario = false;
        QList<int> Naturezas_Excluidas;
    };
    static QString Sentenca_Itens_Bloco_0(const Periodo_Itens &Periodo);
    // The "retornar_aliquotas" command of a product between the company's own third party and itself.
    static QString Comando_Aliquotas(int Empresa, int Produto, int Terceiro);
    // ALIQ_ICMS of its reply: the first aliquota_icms; 0 when there is none, it is empty or "0".
    static vx::Decimal Aliquota_ICMS_Resposta(const QDomDocument &Resposta);

    // The goods documents of the period whose model is one of Modelos: one row per document
    // (the merchandise book's rows grouped, with their sums), the company's voided NF-e numbers
    // among them; by type, series, number and third party. Blocks C and D draw on it.
    static QString Sentenca_Documentos(int Empresa, const QDate &Inicio, const QDate &Fim, const QStringList &Modelos);
    void Abrir_Documentos(const QStringList &Modelos);
    // The PIS or COFINS the accounting booked for a document (periods before 2016).
    vx::Decimal PIS_Contabilidade(int Empresa, int Terceiro, const QString &Tipo, int Numero, const QDateTime &Emissao,
                                  const QDateTime &Entrada_Saida);
    vx::Decimal COFINS_Contabilidade(int Empresa, int Terceiro, const QString &Tipo, int Numero, const QDateTime &Emissao,
                                     const QDateTime &Entrada_Saida);
    // Cancelled, denied or voided: the current document's COD_SIT is "02", "04" or "05".
    bool Documento_Cancelado() const;
    // The C100 fields of the current document, given its PIS and COFINS.
    QStringList Campos_C100(const vx::Decimal &PIS, const vx::Decimal &COFINS) const;

    // The current document's return flag and return CFOP (its return lines use it).
    bool Documento_Retorno = false;
    QString CFOP_Retorno;

    // What the item select of a document needs: the document (type "E" or "S", company, third
    // party, number, series, emission), the layout version, the zeros of the product code and
    // the exit natures of CFOP 922 and 206 (situation 41 below version 10).
    struct Documento_Itens {
        QString Tipo;
        int Empresa = 0;
        qint64 Terceiro = 0, Numero = 0;
        QString Serie;
        QDateTime Emissao;
        int Versao = 10;
        QString Zeros_Produto;
        QList<int> Naturezas_Nao_Tributadas;
    };
    // The document's items (C170), in NUM_ITEM order.
    static QString Sentenca_Itens_Documento(const Documento_Itens &Documento);
    // The document's items summed by situation, CFOP, rate, observation and entry flag (C190).
    static QString Sentenca_Resumo_Documento(const Documento_Itens &Documento);
    // The code of an item without product: an invoice's company (2), series (2), number (6) and
    // item (2); a receipt's company (4), number (6) and item (2). As an SQL expression over the
    // given columns, and as the text itself.
    static QString Coluna_Codigo_Sem_Produto(const QString &Tipo, const QString &Empresa, const QString &Serie, const QString &Numero,
                                             const QString &Item);
    static QString Codigo_Item_Sem_Produto(const QString &Tipo, int Empresa, int Serie, qint64 Numero, int Item);
    Documento_Itens Documento_Atual() const;
    void Abrir_Resumo_Documento();
    // The document's number in the book (for an entry, its receipt).
    qint64 Numero_Interno_Documento() const;
    // The product of the first item of a receipt's first return invoice.
    static int Produto_Retornado(qint64 Recebimento);
    static QString Descricao_Produto(int Produto);
    // C170 of every item of the current document and, after the last, its returned goods.
    void Escrever_C170(Arquivo_SPED &Arquivo, const vx::Decimal &PIS, const vx::Decimal &COFINS);

    // The current document's PIS and COFINS: its own from 2016, before that the accounting's.
    std::pair<vx::Decimal, vx::Decimal> PIS_COFINS_Documento();
    // The ICMS due on goods returned from processing with a receipt that holds the parameter's
    // product: the receipt's rate on the returned value, situation "00"; else none, "50".
    struct ICMS_Retorno {
        bool Devido = false;
        QString Situacao = QStringLiteral("50");
        vx::Decimal Aliquota, Base, Valor;
    };
    static ICMS_Retorno ICMS_do_Retorno(qint64 Recebimento, const vx::Decimal &Retornado);
    // A rate in its shortest form: 18, 12,5.
    static QString Aliquota(const vx::Decimal &Valor);
    // C190 of the current document: the summary set opened and written by its items (Emitida
    // false) or as an own-issued NF-e exit; the returned goods' line after the last.
    void Escrever_C190(Arquivo_SPED &Arquivo, bool Emitida);
    // The same over the summary set already open in cdsFA_Nota_Fiscal_Item.
    void Escrever_Linhas_C190(Arquivo_SPED &Arquivo, bool Emitida);
    // The electricity bills (C500, each with its C590) of the period.
    void Escrever_C500(Arquivo_SPED &Arquivo);

private:
    // A summary line of C590, D190 or D590 from the current summary row; Zeros_UF adds the two
    // zero amounts before VL_RED_BC.
    QStringList Campos_Resumo(bool Zeros_UF) const;
    void Escrever_Resumos(Arquivo_SPED &Arquivo, const QString &Registro, bool Zeros_UF);
    QList<int> Naturezas_Fora_Bloco_0() const;
    void Escrever_0200(Arquivo_SPED &Arquivo);
    void Escrever_0220(Arquivo_SPED &Arquivo, int Produto, const QString &Unidade);
    vx::Decimal Imposto_Contabilidade(const char *Imposto, int Empresa, int Terceiro, const QString &Tipo, int Numero,
                                      const QDateTime &Emissao, const QDateTime &Entrada_Saida);
    // The current document's own invoice, for a select over FA_Nota_Fiscal named Nota.
    QString Filtro_Nota_Fiscal_Documento(const QString &Nota) const;
    void Escrever_C101(Arquivo_SPED &Arquivo);
    void Escrever_C110(Arquivo_SPED &Arquivo);
    void Escrever_C140(Arquivo_SPED &Arquivo);
    void Escrever_C160(Arquivo_SPED &Arquivo);
    bool Verificar_Parametros();
    void Gerar_Arquivo(const QString &Caminho);
};
