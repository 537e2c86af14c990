#pragma once
// "Escrituração Fiscal Digital - Contribuições": the SPED EFD Contribuições file (PIS/PASEP and
// COFINS) of a period, for the current company or every company of its group. The run checks
// the options, then writes the blocks in the layout's order into a temporary file beside the
// chosen one, which takes its place only after the last block; any error leaves an earlier
// file as it was. The rules are in docs/tax.md.

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

class Arquivo_SPED;
class QCheckBox;
class QComboBox;
class QPushButton;
namespace vx {
class DBDateEdit;
class DirectoryEdit;
} // namespace vx

class TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins : public QDialog {
public:
    explicit TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins(QWidget *owner = nullptr);

    vx::DirectoryEdit *fneArquivo_a_Ser_Gerado = nullptr;
    vx::DBDateEdit *edtPeriodo_Inicial = nullptr, *edtPeriodo_Final = nullptr;
    QCheckBox *cbTodas_Filiais = nullptr;
    QComboBox *cboxTipo_de_Escrituracao = nullptr;
    QComboBox *cboxIndicador_Situacao_Especial = nullptr;
    QComboBox *cboxIndicador_Natureza_Pessoa_Juridica = nullptr;
    QComboBox *cboxIndicador_Atividade = nullptr;
    QComboBox *cboxCodigo_Indicador_Incidencia_Tributaria_Periodo = nullptr;
    QComboBox *cbox_Regime_Apuracao_Contribuicao_Social_e_Apropriacao_Credito = nullptr;
    QComboBox *cboxIndicador_Tipo_Contribuicao_Apurada_Periodo = nullptr;
    QComboBox *cboxgbIndicador_Criterio_Escrituracao = nullptr;
    QPushButton *btnProcessar = nullptr;

    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    vx::ClientDataSet cdsPG_Terceiro{QStringLiteral("cdsPG_Terceiro")};
    vx::ClientDataSet cdsPG_Unidade{QStringLiteral("cdsPG_Unidade")};
    vx::ClientDataSet cdsPG_Entrada_Saida{QStringLiteral("cdsPG_Entrada_Saida")};
    vx::ClientDataSet cdsPG_Centro_Custo{QStringLiteral("cdsPG_Centro_Custo")};
    vx::ClientDataSet cdsLF_Mercadoria{QStringLiteral("cdsLF_Mercadoria")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Texto{QStringLiteral("cdsFA_Nota_Fiscal_Texto")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Item{QStringLiteral("cdsFA_Nota_Fiscal_Item")};
    vx::ClientDataSet cdsFA_Nota_Fiscal_Dados_Importacao{QStringLiteral("cdsFA_Nota_Fiscal_Dados_Importacao")};
    vx::ClientDataSet cdsConsolidacao_NFe{QStringLiteral("cdsConsolidacao_NFe")};
    vx::ClientDataSet cdsCO_Recebimento{QStringLiteral("cdsCO_Recebimento")};
    vx::ClientDataSet cdsCO_Recebimento_Item{QStringLiteral("cdsCO_Recebimento_Item")};
    vx::ClientDataSet cdsCT_Lancamento{QStringLiteral("cdsCT_Lancamento")};
    vx::ClientDataSet cdsCT_Plano_Conta{QStringLiteral("cdsCT_Plano_Conta")};
    vx::ClientDataSet cdsDetalhamento_Consolidacao_Operacoes_Vendas_PIS{QStringLiteral("cdsDetalhamento_Consolidacao_Operacoes_Vendas_PIS")};
    vx::ClientDataSet cdsDetalhamento_Consolidacao_Operacoes_Vendas_COFINS{
        QStringLiteral("cdsDetalhamento_Consolidacao_Operacoes_Vendas_COFINS")};
    vx::ClientDataSet cdsNotas_Fiscais_Eletronicas_Vendas{QStringLiteral("cdsNotas_Fiscais_Eletronicas_Vendas")};
    vx::ClientDataSet cdsConsolidacao_NFe_Detalhe_PIS{QStringLiteral("cdsConsolidacao_NFe_Detalhe_PIS")};
    vx::ClientDataSet cdsConsolidacao_NFe_Detalhe_COFINS{QStringLiteral("cdsConsolidacao_NFe_Detalhe_COFINS")};
    vx::ClientDataSet cdsComplemento_Documento_Operacao_Importacao{QStringLiteral("cdsComplemento_Documento_Operacao_Importacao")};
    vx::ClientDataSet cdsReceita_Bruta_Mensal_Rateio_Credito_Comum{QStringLiteral("cdsReceita_Bruta_Mensal_Rateio_Credito_Comum")};

    // The ids of the file's companies, ", "-separated, for an SQL In list.
    QString Empresas_a_Serem_Filtradas;
    // Zeros whose length plus one is the width of a product code of the period.
    QString Zeros_a_Esquerda_Produto;

    // The run's option codes (the leading characters of each combo) and period.
    QString Tipo_Escrituracao, Situacao_Especial, Natureza_Pessoa_Juridica, Atividade, Incidencia_Tributaria,
        Apropriacao_Credito, Tipo_Contribuicao, Criterio_Escrituracao, Numero_Recibo_Anterior;
    QDate Periodo_Inicial, Periodo_Final;

    void btnProcessarClick();

    // The blocks in the file's order; a block not written yet has no writer. With criterion "2"
    // blocks A, C and D are left out.
    using Escritor_Bloco = std::function<void(TfrmLF_Escrituracao_Fiscal_Digital_PIS_Cofins &, Arquivo_SPED &)>;
    struct Bloco {
        QChar Letra;
        Escritor_Bloco Escrever;
    };
    std::vector<Bloco> Blocos;
    // Block 0: opening, accountant, regime, the monthly revenues (0111), per establishment its
    // record, participants, units, natures and texts, then the accounts, cost centres and 0990.
    void Escrever_Bloco_0(Arquivo_SPED &Arquivo);
    // Block A (no data) and block C: per establishment its goods documents (C100 with their text,
    // import declaration and items) and its electricity bills (C500).
    void Escrever_Bloco_A(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_C(Arquivo_SPED &Arquivo);
    // After each C500 bill its items' PIS (C501), then their COFINS (C505).
    void Escrever_Complementos_C500(Arquivo_SPED &Arquivo);
    // Block D: per establishment its freight bills (model 08: D100, D101, D105) and its
    // communication bills (model 21: D500, D501, D505).
    void Escrever_Bloco_D(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_F(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_M(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_1(Arquivo_SPED &Arquivo);
    void Escrever_Bloco_9(Arquivo_SPED &Arquivo);
    // The registers block 9 counts, in its order.
    static const QStringList &Registros_Bloco_9();

    // COD_VER of the period: "003" from 1 July 2012, "002" before.
    static QString Versao_do_Layout(const QDate &Inicio);
    // The company's group, or the company alone.
    static QString Sentenca_Empresas_do_Grupo(int Empresa);

    // The selects of the blocks (close, set the select, reopen).
    void Selecionar_Empresas();
    void Selecionar_Documentos_Fiscais(const QString &Modelos, int ID_Empresa);
    void Selecionar_Itens_Documento();
    vx::Decimal Retornar_Valor_PIS_Contabilizado(int ID_Empresa, int ID_Terceiro, const QDate &Data, int Serie, qint64 Numero,
                                                 const QString &Tipo_de_Documento);
    vx::Decimal Retornar_Valor_COFINS_Contabilizado(int ID_Empresa, int ID_Terceiro, const QDate &Data, int Serie, qint64 Numero,
                                                    const QString &Tipo_de_Documento);
    QString Retornar_CST_PIS_Padrao() const;
    QString Retornar_CST_COFINS_Padrao() const;

    static QString Sentenca_Empresas(const QString &Empresas);
    // The selects of block 0 for one establishment (or, for the accounts and centres, the list).
    struct Periodo_Bloco_0 {
        int Empresa = 0;
        QString Empresas;
        QDate Inicio, Fim;
        int Natureza_Servico = 0; // the entry operation of CFOP "000"
        QList<int> Naturezas_Excluidas; // the entry operations of CFOP 252, 302 and 352
    };
    static QString Sentenca_Participantes(const Periodo_Bloco_0 &P);
    static QString Sentenca_Unidades(const Periodo_Bloco_0 &P);
    static QString Sentenca_Naturezas(const Periodo_Bloco_0 &P);
    static QString Sentenca_Textos(const Periodo_Bloco_0 &P);
    static QString Sentenca_Receita_Bruta(const Periodo_Bloco_0 &P);
    // The items of 0200 (Zeros: the period's product-code zeros): exit and entry items of the
    // book, service receipt items and the products returned from processing, one row each.
    static QString Sentenca_Itens(const Periodo_Bloco_0 &P, const QString &Zeros);
    // 0150 from the participant select's row.
    static QStringList Campos_0150(const vx::ClientDataSet &Participante);
    // COD_NAT_CC of an account group: 1 "01", 2 "02", 3 and 4 "04", 5 "05", 6 "09", else empty.
    static QString Natureza_Conta(int Grupo);
    // IND_CTA: "T" synthetic "S", "L" analytic "A", else empty.
    static QString Indicador_Conta(const QString &Lancamento_ou_Totalizadora);
    // Modelos: quoted model codes, ", "-separated; ID_Empresa 0 or less: every company of Empresas.
    static QString Sentenca_Documentos_Fiscais(const QString &Modelos, int ID_Empresa, const QString &Empresas, const QDate &Inicio,
                                               const QDate &Fim);
    // The current document of the book select, for its items.
    struct Documento {
        QString Tipo;
        int Empresa = 0;
        qint64 Terceiro = 0, Numero = 0;
        int Serie = 0;
        QDateTime Emissao;
    };
    // The exit natures of CFOP 922 and 206 of the document's company give situation 41.
    static QString Sentenca_Itens_Documento(const Documento &D, const QString &Empresas, const QString &Zeros, int Natureza_922,
                                            int Natureza_206);
    // Contas: the two accounts of the tax in CT_Parametro.
    static QString Sentenca_Valor_Contabilizado(int ID_Empresa, int ID_Terceiro, const QDate &Data, int Serie, qint64 Numero,
                                                const QString &Tipo_de_Documento, const QStringList &Contas);
    // The first row's debit sum, else its credit sum, each to the cent (half to even), else 0.
    static vx::Decimal Valor_Contabilizado(const vx::Decimal &Debito, const vx::Decimal &Credito);

    // The current document of block C, for its items and complements.
    vx::Decimal PIS_Documento, COFINS_Documento;
    bool Retorno_Beneficiamento = false;
    QString Sufixo_CFOP_Retorno;
    // Up to 2015 the amounts are the booked ones, shared out over the items by their bases.
    static bool Contabilizado_pelos_Lancamentos(const QDate &Inicio);
    // An item's share of the document's tax, to the cent (half to even); with no net value the
    // first item takes the whole amount.
    static vx::Decimal Cota_Item(const vx::Decimal &Base, const vx::Decimal &Imposto_Documento, const vx::Decimal &Valor_Liquido, bool Primeiro);
    // An item's value at most what the document's tax leaves after the items already written, never below 0.
    static vx::Decimal Limitar_Item(const vx::Decimal &Item, const vx::Decimal &Imposto_Documento, const vx::Decimal &Ja_Escrito);
    // "902" for the operations 124, "925" for 125 (entry first, then exit), else empty.
    static QString Retornar_Sufixo_CFOP_Retorno(int ID_Entrada_Saida, int Empresa);
    // C100 of the book select's row; the cancelled form keeps the document's identification only.
    static QStringList Campos_C100(const vx::ClientDataSet &Documento, const vx::Decimal &PIS, const vx::Decimal &COFINS);
    static QString Sentenca_Importacao(const vx::ClientDataSet &Documento);
    static int Codigo_Produto_Retorno_Beneficiamento(const vx::ClientDataSet &Documento);
    static QString Descricao_Produto_Retorno_Beneficiamento(int ID_Produto);

private:
    // "<B>001": "0" when the file's companies have a document of the models in the period, else
    // "1"; whether they have.
    bool Abrir_Bloco_Documentos(Arquivo_SPED &Arquivo, QChar Bloco, const QString &Modelos);
    void Valores_Documento(vx::Decimal &PIS, vx::Decimal &COFINS);
    void Escrever_Itens_C170(Arquivo_SPED &Arquivo);
    bool Verificar_Parametros();
    void Gerar_Arquivo(const QString &Caminho);
    vx::Decimal Valor_Contabilizado(const char *Imposto, int ID_Empresa, int ID_Terceiro, const QDate &Data, int Serie, qint64 Numero,
                                    const QString &Tipo_de_Documento);
};
