-- The links of a receipt line. The demo user may exceed the scrap limit of a process (64), keep
-- the symbolic invoices of a line (126) and save a processing return without its order (133).
INSERT INTO CA_Comportamento (ID_Comportamento, Descricao_Resu_Comportamento, Descricao_Comportamento) VALUES
  (126, 'Nota Fiscal Simbólica', 'Incluir, alterar e excluir as notas fiscais simbólicas de um item de recebimento'),
  (133, 'Retorno sem Pedido', 'Receber retorno de industrialização (903) sem informar o pedido de compra');
INSERT INTO CA_Entidade_Comportamento (ID_Empresa, ID_Entidade, ID_Comportamento, Acesso_Permitido) VALUES
  (1, 1, 64, 'S'), (1, 1, 126, 'S'), (1, 1, 133, 'S');

-- Own scrap (group 6, subgroup 10), which "Incluir Saldo em Subproduto" offers.
INSERT INTO CE_Tipo_Produto (ID_Tipo_Produto, ID_Empresa, ID_Grupo_Produto, ID_SubGrupo_Produto, Descricao_Tipo_Produto,
                             Descricao_Resu_Tipo_Produto, Controle_por_Lote, Preco_Final_Sugerido_Meia_Nota,
                             Controle_de_SkipLote, Descr_Editavel_CadProduto, Ativo_Imobilizado,
                             Validacao_Dimensional_de_Largura, Aplicacao_Processo_Produtivo) VALUES
  (87601, 1, 6, 10, 'Sucata Própria', 'SUCATA', 'N', NULL, 'N', 'S', 'N', 'N', 'N');
INSERT INTO CE_Produto (ID_Produto, ID_Empresa, ID_Tipo_Produto, Codigo_Unidade, Data_Inclusao_Produto, Descricao_Produto,
                        Espessura, Largura, Comprimento, Base, Aba, Abinha, Diametro, ID_Qualidade_Material,
                        Permitir_Saldo_Negativo, Material_Decapado, Efetuar_Controle_de_Estoque, Produto_Disponivel,
                        ID_Resp_Inclusao_Alteracao, Codigo_Classif_Fiscal, ID_Despesa) VALUES
  (87601, 1, 87601, 'TON', '2024-03-01 08:00:00', 'SUCATA DE AÇO CARBONO', 0, 0, 0, 0, 0, 0, 0, NULL, 'N', 'N', 'S', 'S', 1, 1, NULL);

-- External processing: production order 87601 sent parent lot A087601 (coil 4) to supplier 3003
-- on invoice 87601 of S-901 (issued) under processing order 87601 (type 11); the process's
-- destination brings back child lot A087602. Its pending 10,000 against 10 % of the parent's
-- 10,000 makes a scrap of it exceed the limit.
INSERT INTO PR_Ordem_Producao (ID_Ordem_Producao, ID_Empresa, Data_Ordem_Producao) VALUES (87601, 1, '2024-03-04 07:30:00');
INSERT INTO PR_Ordem_Producao_Processo (ID_Ordem_Producao, ID_Ordem_Producao_Proc, ID_Empresa, ID_Status_Processo, Serie_Lote_Pai,
                                        ID_Lote_Pai, ID_Pedido_Compra, Qtde_Processo_Prod_Lote_Pai, Perc_Maximo_Geracao_SubProduto,
                                        Data_Inicio_Processo) VALUES
  (87601, 1, 1, 2, 'A', 87601, 87601, 10.000, 10, '2024-03-04 08:00:00');
INSERT INTO PR_Ordem_Producao_Proc_Item_Destino (ID_OP_Proc_Item_Destino, ID_Empresa, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
                                                 ID_Ordem_Producao_Proc_Item, Serie_Lote_Filho, ID_Lote_Filho, ID_Almoxarifado_Filho,
                                                 ID_Terceiro_Filho, Qtde_OP_Proc_Item_Destino) VALUES
  (87601, 1, 87601, 1, 1, 'A', 87602, 1, 3001, 9.800);
INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, Descricao_Lote, ID_Fornecedor, Proprietario_Lote,
                     Espessura_Lote, Largura_Lote, Comprimento_Lote, Data_Entrada_Lote) VALUES
  (1, 'A', 87601, 4, 'A087601 BOBINA SAE 1008 1,50 X 1200,00', 3003, 3001, 1.5, 1200, 0, '2024-03-01 08:00:00'),
  (1, 'A', 87602, 4, 'A087602 BOBINA SAE 1008 1,50 X 1200,00 DECAPADA', 3003, 3001, 1.5, 1200, 0, '2024-03-04 08:00:00'),
  (1, 'A', 87620, 4, 'A087620 BOBINA DO CLIENTE 1,50 X 1200,00', 1, 1, 1.5, 1200, 0, '2024-03-10 08:00:00');
INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 87601, 2, 3003, 10.000);

-- Orders of supplier 3003: 87601 processing (type 11) for the destination above, 87602 a
-- productive purchase received into the company-51 one (type 3).
INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, ID_Terceiro_Entrega, Data_Incl_Pedido_Compra,
                       ID_Resp_Incl_Pedido_Compra, ID_Status_Pedido_Compra, Valor_Total_Pedido_Compra) VALUES
  (87601, 1, 11, 3003, 3001, '2024-03-04 09:00:00', 1, 3, 3500.00),
  (87602, 1, 3, 3003, 3001, '2024-03-05 09:00:00', 1, 3, 24000.00);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Codigo_Unidade, Quantidade_Pedido, Preco_Pedido,
                            Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Perc_Desconto_Pedido, Vlr_Desconto_Pedido,
                            ID_CO_Status_Pedido_Item, Reducao_ICMS_CO_Pedido, ID_Ordem_Producao, ID_Ordem_Producao_Processo,
                            ID_Ordem_Producao_Proc_Item, ID_OP_Proc_Item_Destino) VALUES
  (87601, 1, 4, 'TON', 10.000, 350.00, 0, 12, 0, 0, 1, 0, 87601, 1, 1, 87601),
  (87602, 1, 1, 'TON', 5.000, 4800.00, 5, 12, 0, 0, 1, 0, NULL, NULL, NULL, NULL);

INSERT INTO FA_Nota_Fiscal (ID_Serie, ID_Nota_Fiscal, ID_Empresa, ID_Terceiro, ID_Condicao_Pagamento, ID_Especie, Data_Inclusao_NF_Fat,
                            Data_Emissao_NF_Fat, ID_Resp_Emissao_NF, ID_Representante, ID_Responsavel_Frete, Qtde_Vol_Transportados,
                            Especie_Vol_Transportados, Peso_Total_Bruto_NF_Fat, Peso_Total_Liquido_NF_Fat, Valor_Total_Frete_NF_Fat,
                            Valor_Total_Seguro_NF_Fat, Valor_Total_ZFranca_NF_Fat, Valor_Total_Mercadoria_Fat, Valor_Total_NF_Fat,
                            Outras_Despesas_Acessorias, ID_Status_Faturamento, CFOPS_NF_Fat, Nota_Fiscal_de_Entrada,
                            NF_Complementar_de_ICMS, NF_Complementar_de_IPI, NF_Frete_Substituicao_Tributaria, NFE_Tipo_de_Emissao)
VALUES (1, 87601, 1, 3003, 15000, 2, '2024-03-04 10:00:00', '2024-03-04 00:00:00', 1, NULL, 1, 1, 'BOBINA', 10.050, 10.000, 0, 0, 0,
        3500.00, 3500.00, 0, 3, '5901', 'N', 'N', 'N', 'N', 1);
INSERT INTO FA_Nota_Fiscal_Item (ID_Serie, ID_Nota_Fiscal, ID_Nota_Fiscal_Item, ID_Empresa, ID_Empresa_do_Estoque, ID_Entrada_Saida,
                                 ID_Produto_Item_Fat, Serie_Lote_Item_Fat, ID_Lote_Item_Fat, ID_Almox_Item_Fat, ID_Terceiro_Item_Fat,
                                 ID_Ordem_Producao, ID_Ordem_Producao_Proc, Descricao_Item_Fat, Codigo_Unidade, Quantidade_Item_Fat,
                                 Quantidade_Bruta_Item_Fat, Preco_Unitario_Item_Fat, Valor_Item_Fat, Outras_Desp_Acess_Item_Fat,
                                 IPI_Aliquota_Item_Fat, ICMS_Aliquota_Item_Fat, ICMS_Reducao_Item_Fat)
VALUES (1, 87601, 1, 1, 1, 13701, 4, 'A', 87601, 1, 3001, 87601, 1, 'BOBINA SAE 1008 1,50 X 1200,00', 'TON', 10.000, 10.050, 350.00,
        3500.00, 0, 0, 0, 0);

-- Finalised receipts of supplier 3003: 87620 of a customer's coil on its account (E-924, lot
-- A087620 owned by customer 1) with one symbolic invoice; 87630 of a processor's billing (E-124)
-- that a processing return may name.
INSERT INTO CO_Recebimento (ID_Recebimento, ID_Empresa, ID_Fornecedor, ID_Terceiro, Serie_Nota_Fiscal_Receb, Nota_Fiscal_Receb,
                            Data_Emissao_NF_Receb, Data_Entrada_NF_Receb, ID_Status_Recebimento, Valor_Total_NF_Receb) VALUES
  (87620, 1, 3003, 3003, '1', 9620, '2024-03-10 00:00:00', '2024-03-10 10:00:00', 2, 25.00),
  (87630, 1, 3003, 3003, '1', 9630, '2024-03-11 00:00:00', '2024-03-11 10:00:00', 2, 1200.00);
INSERT INTO CO_Recebimento_Item (ID_Recebimento, ID_Recebimento_Item, ID_Empresa, ID_Entrada_Saida, ID_Produto, Codigo_Unidade,
                                 Quantidade_Recebida, Quantidade_Bruta_Recebida, Preco_Unitario_Recebido, Ignorar_Pendencia_Ret_Mercadoria,
                                 Controle_Lote_Serie_Lote, Controle_Lote_ID_Lote, Controle_Lote_ID_Almox, Controle_Lote_ID_Terceiro) VALUES
  (87620, 1, 1, 3505, 4, 'TON', 2.500, 2.500, 10.00, 'N', 'A', 87620, 1, 1),
  (87630, 1, 1, 8701, 4, 'TON', 4.000, 4.000, 300.00, 'N', NULL, NULL, NULL, NULL);
INSERT INTO CO_Recebimento_Item_NF_Simbolica (ID_Recebimento, ID_Recebimento_Item, Nota_Fiscal_Simbolica_Numero, Nota_Fiscal_Numero,
                                              ID_Terceiro, Nota_Fiscal_Serie, Nota_Fiscal_Item, Data_de_Emissao, Quantidade,
                                              Valor_Unitario, Valot_Total_NF_Item) VALUES
  (87620, 1, 96201, 96201, 1, '1', 1, '2024-03-09 00:00:00', 2.500, 10.00, 25.00);
