-- Service lines of a receipt and the invoices awaiting receipt: the entry type of services bought
-- on an order (E-000, beside the freight bill E-352 of 870_recebimento.sql), a service order of
-- Usiminas, and Usiminas' invoices whose lots came in without a receipt: 9781 with two lots and
-- 9782 too old to be offered (Recebimento_Servicos_Demo.cpp dates them ten and 130 days back).
INSERT INTO PG_Entrada_Saida (ID_Entrada_Saida, ID_Empresa, Identificador_CFOP, Tipo_Entrada_Saida, Descricao_Entrada_Saida,
                              Descricao_Completa, Entrada_Saida_Disponivel, Fornecedor_Proprietario, NF_de_Servicos,
                              Exige_Pedido_de_Compra, Criar_Novo_Lote, ID_Conta_Contabil_Debito, ID_Conta_Contabil_Credito,
                              ID_Tipo_Tributacao_IPI, ID_IPI_CST_Grupo, Codigo_Enquadramento_Legal_IPI, Interest_ID_Tipo_Trib_IPI,
                              Interest_ID_IPI_CST_Grupo, Interest_CEnquadr_Legal_IPI, ID_Tipo_Tributacao_ICMS, Codigo_ICMS_CST,
                              Interest_Tipo_Trib_ICMS, Interest_Codigo_ICMS_CST, ID_PIS_COFINS_CST_Grupo,
                              Interest_ID_PIS_COFINS_CST_Grupo) VALUES
  (8781, 1, '000', 'E', 'Aquisição de Serviços', 'Aquisição de serviços de terceiros', 'S', 'N', 'S', 'S', 'N', '11301', '21101',
   3, 1, 999, 3, 1, 999, 3, '90', 3, '90', 4, 4);

INSERT INTO CO_Pedido (ID_Pedido_Compra, ID_Empresa, ID_CO_Tipo_Pedido, ID_Terceiro, Data_Incl_Pedido_Compra, ID_Resp_Incl_Pedido_Compra,
                       ID_Condicao_Pagamento, ID_Status_Pedido_Compra, ID_Origem_Compra)
VALUES (87801, 1, 6, 3003, '2025-03-12 09:00:00', 1, 2, 3, 1);
INSERT INTO CO_Pedido_Item (ID_Pedido_Compra, ID_Pedido_Compra_Item, ID_Produto, Codigo_Unidade, Quantidade_Pedido, Preco_Pedido,
                            Data_Previsao_Entrega, Aliquota_IPI_CO_Pedido, Aliquota_ICMS_CO_Pedido, Perc_Desconto_Pedido,
                            Vlr_Desconto_Pedido, ID_CO_Status_Pedido_Item, Descr_Compl_Item_PedCompra, Reducao_ICMS_CO_Pedido,
                            Qtde_Recebida_Pedido)
VALUES (87801, 1, NULL, 'UN', 1.000, 1500.00, '2025-03-31 00:00:00', 0, 0, 0, 0, 1, 'Manutenção de ponte rolante', 0, 0);

INSERT INTO CE_Lote (ID_Empresa, Serie_Lote, ID_Lote, ID_Produto, ID_Produto_Inicial, Descricao_Lote, Quantidade_Lote, ID_Fornecedor,
                     Proprietario_Lote, Serie_NF_Recebimento, Nota_Fiscal_Recebimento, Data_Emissao_NF_Recebimento, ID_Operacao_Entrada,
                     Certif_Qualid_Acompanha, Data_Entrada_Lote, Espessura_Lote, Largura_Lote) VALUES
  (1, 'A', 87811, 4, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 11.8, 3003, 3001, '1', 9781, '2025-03-01 00:00:00', 3501, 'N', '2025-03-02 08:00:00', 1.5, 1200),
  (1, 'A', 87812, 4, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 12.2, 3003, 3001, '1', 9781, '2025-03-01 00:00:00', 3501, 'N', '2025-03-02 08:00:00', 1.5, 1200),
  (1, 'A', 87813, 4, 4, 'BOBINA SAE 1008 1,50 X 1200,00', 10.4, 3003, 3001, '1', 9782, '2024-11-01 00:00:00', 3501, 'N', '2024-11-02 08:00:00', 1.5, 1200);

INSERT INTO CE_Lote_Saldo (ID_Empresa, Serie_Lote, ID_Lote, ID_Almoxarifado, ID_Terceiro, Saldo_Atual_Lote) VALUES
  (1, 'A', 87811, 1, 3001, 11.8), (1, 'A', 87812, 1, 3001, 12.2), (1, 'A', 87813, 1, 3001, 10.4);
